/*
 * Holds what the clip players share: reading clips, posing with fades, and sending events. begin()
 * marks a pose as pending and queues the player in Stage; applyPendingPoses() later gives queued
 * players their first pose. From then on derived classes call advancePose() and sendEvents() as
 * their position moves. Decorative loops away from every camera's view skip posing but keep their
 * time and events.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Puppet.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Type.h"

namespace {

/// Decoration is posed within this distance of a view, which no camera crosses between two checks.
constexpr float viewMargin = 20;
constexpr int framesBetweenViewChecks = 10;

// Shared by all players: the queue for first poses, and camera areas gathered at most once a frame
// however many players ask.
struct Stage : Service {
    struct View {
        Rect area;
        LayerMask layers;
    };

    const std::vector<View>& views() {
        if (viewsFrame != Time::frameCount()) {
            viewsFrame = Time::frameCount();
            cachedViews.clear();
            for (const Camera* camera : Camera::all()) {
                const Rect view = camera->view();
                cachedViews.push_back({{view.min - viewMargin, view.max + viewMargin}, camera->layers});
            }
        }
        return cachedViews;
    }

    // Refs, since a player may be destroyed between queuing and posing.
    std::vector<Ref<ClipPlayer>> awaitingPose;
    std::vector<View> cachedViews;
    std::int64_t viewsFrame = -1;
};

}  // namespace

// Constructor and destructor are defaulted here, where Puppet is complete, as deleting puppet_
// requires.
ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::describe(Type<ClipPlayer>& type) {
    type.reader("clips", [](ClipPlayer& self, const Field& name) { self.readFile(name); });
    type.content(&ClipPlayer::readContent);
}

void ClipPlayer::readFile(const Field& name) {
    if (!name.text.empty()) clips_ = ClipSet::load(name.text);
}

void ClipPlayer::readContent(const Element& element) {
    const auto& inside = element.children;
    // A "clips" child wins. Otherwise the element's own "clip" children replace the named file,
    // and without them the file's set stays.
    if (const auto set = std::ranges::find(inside, "clips", &Element::name); set != inside.end())
        clips_ = ClipSet::parse(*set);
    else if (!clips_ || std::ranges::find(inside, "clip", &Element::name) != inside.end())
        clips_ = ClipSet::parse(element);
    // Last, because derived classes look up their starting clip in the set chosen above.
    onClipsRead(element);
}

// Built on waking, so that targets that cannot be found are reported then and not in the middle of
// play.
void ClipPlayer::onAwake() { puppet(); }

Puppet& ClipPlayer::puppet() {
    if (!puppet_) puppet_ = std::make_unique<Puppet>(clips(), object());
    return *puppet_;
}

const ClipSet& ClipPlayer::clips() const {
    if (!clips_) throw Error(fmt::format("{} has no clips", object().path()));
    return *clips_;
}

int ClipPlayer::clipNamed(std::string_view name) const {
    const int index = clips().find(name);
    if (index < 0) throw Error(fmt::format("{} has no clip \"{}\" in {}", object().path(), name, clips().file));
    return index;
}

// For names in scene files: a missing or empty attribute means the set's first clip, and a wrong
// name is reported at the element.
int ClipPlayer::clipNamed(const Element& element, std::string_view attribute) const {
    const std::string* name = element.find(attribute);
    if (!name || name->empty()) return clips().first;
    const int index = clips().find(*name);
    if (index < 0) element.fail(fmt::format("there is no clip \"{}\" in {}", *name, clips().file));
    return index;
}

void ClipPlayer::begin(float fadeSeconds) {
    // sendEvents() compares this count to notice that a receiver has begun a clip.
    ++beginnings_;
    posePending_ = atBeginning_ = true;
    settled_ = false;
    // A fade needs an existing pose to start from, so a player that is not live or has no puppet
    // yet switches at once.
    fadeSeconds_ = fadeLeft_ = live() && puppet_ ? fadeSeconds : 0;
    if (fadeLeft_ > 0) puppet_->beginFade();
    // queued_ keeps a player that begins several clips in one frame from entering the queue twice.
    if (!std::exchange(queued_, true)) service<Stage>().awaitingPose.emplace_back(this);
}

void ClipPlayer::applyPendingPoses() {
    // A pose may activate further players.
    auto& awaiting = service<Stage>().awaitingPose;
    while (!awaiting.empty()) {
        // The list is swapped out before the loop, so players begun by a pose land in a fresh one,
        // which the outer loop takes next.
        for (const Ref<ClipPlayer>& player : std::exchange(awaiting, {})) {
            if (!player) continue;
            // The pose may no longer be pending, if advancePose() has applied it in the meantime.
            if (player->posePending_ && player->live()) player->guarded([&] { player->poseNow(); });
            player->queued_ = false;
        }
    }
}

void ClipPlayer::advancePose(const Clip& clip, float position, float seconds) {
    if (settled_) return;
    fadeLeft_ = std::max(fadeLeft_ - seconds, 0.f);
    // Only a decorative loop may be skipped, and only after its first pose. A clip that ends is
    // posed even out of view, so that it reaches its last pose.
    if (posePending_ || !clips_->decor || !clip.loop || nearView()) pose(clip, position);
}

void ClipPlayer::pose(const Clip& clip, float position) {
    posePending_ = false;
    // Nothing will change any more: the fade is over and the clip has no tracks or stands at its
    // end. advancePose() then returns early until begin() or another pose resets this.
    settled_ = fadeLeft_ == 0 && (clip.tracks.empty() || (!clip.loop && position >= 1));
    // A player whose targets were not found has reported that when it woke.
    if (!puppet_ && live()) return;
    // A loop wraps, so 2.25 gives 0.25 and -0.25 gives 0.75; other clips stay within 0 and 1.
    const float fraction = clip.loop ? position - std::floor(position) : std::clamp(position, 0.f, 1.f);
    // The new pose's weight. With 0.05 of a 0.2 second fade left, the easing gets 0.75.
    puppet().pose(clip, fraction, fadeLeft_ > 0 ? eased(Ease::Smooth, 1 - fadeLeft_ / fadeSeconds_) : 1);
}

bool ClipPlayer::nearView() {
    // Camera areas are tested on every tenth call; in between, the last answer is reused.
    if (--framesToViewCheck_ <= 0) {
        framesToViewCheck_ = framesBetweenViewChecks;
        const Vec2 position = object().position();
        nearView_ = std::ranges::any_of(service<Stage>().views(), [&](const Stage::View& view) {
            return view.layers.has(object().layer()) && view.area.contains(position);
        });
    }
    return nearView_;
}

bool ClipPlayer::sendEvents(const Clip& clip, float from, float to) {
    // An event exactly at `from` was sent by the previous step, unless the clip has just begun.
    const bool includeFrom = std::exchange(atBeginning_, false);
    if (clip.events.empty() || !live()) return live();

    const int beginning = beginnings_;
    const float low = std::min(from, to), high = std::max(from, to);
    // An event at the very end of a loop belongs to the cycle before.
    const int firstCycle = clip.loop ? static_cast<int>(std::floor(low)) - (to < from ? 1 : 0) : 0;
    const int lastCycle = clip.loop ? static_cast<int>(std::floor(high)) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const ClipEvent& event : clip.events) {
            const float at = static_cast<float>(cycle) + event.at;
            if (at < low || at > high || (at == from && !includeFrom)) continue;
            guarded([&] {
                Object& receiver = object().at(event.receiver);
                if (!receiver.send(event.method, event.argument))
                    event.source.fail(fmt::format("nothing on {} has a method \"{}\"", receiver.path(), event.method));
            });
            // The receiver may have begun another clip or ended this player, so the remaining
            // events no longer apply.
            if (beginnings_ != beginning || !live()) return false;
        }
    }
    return true;
}
