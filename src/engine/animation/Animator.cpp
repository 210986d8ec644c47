/*
 * Runs a state machine whose states are the clips of a set and whose parameters are bits of one
 * mask. Each frame onAnimate() advances the position, moves the root, poses, sends events and then
 * follows at most one transition. All changes of state go through enter(), except the reset when
 * the object is deactivated.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipSet.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Type.h"

void Animator::describe(Type<Animator>& type) {
    type.base<ClipPlayer>()
        .field("speed", &Animator::speed)
        .field("realTime", &Animator::realTime)
        .field("applyRootMotion", &Animator::applyRootMotion)
        .reader("state", [](Animator&, const Field&) { /* Looked up once the clips are read. */ });
}

void Animator::onClipsRead(const Element& element) { first_ = state_ = clipNamed(element, "state"); }

void Animator::play(std::string_view state) {
    const int index = clipNamed(state);
    const Clip& clip = clips().clips[index];
    // A finished clip that does not loop starts again; one still running is left alone, so calling
    // this every frame is harmless.
    if (index != state_ || (!clip.loop && position_ >= 1)) enter(index, 0, clip.fade);
}

void Animator::restart(std::string_view state, float normalizedTime) {
    const int index = clipNamed(state);
    enter(index, normalizedTime, clips().clips[index].fade);
}

const std::string& Animator::state() const { return clips().clips[state_].name; }

std::uint64_t Animator::parameter(std::string_view name) const {
    const std::uint64_t bit = clips().parameter(name);
    // A mask of 0 means the name is unknown. Passed on, it would make getBool() false and
    // setBool() do nothing, hiding a misspelt name.
    if (!bit) throw Error(fmt::format("{} has no parameter \"{}\" in {}", object().path(), name, clips().file));
    return bit;
}

bool Animator::getBool(std::string_view name) const { return parameters_ & parameter(name); }

void Animator::setBool(std::string_view name, bool value) {
    parameters_ = value ? parameters_ | parameter(name) : parameters_ & ~parameter(name);
}

void Animator::enter(int state, float position, float fadeSeconds) {
    state_ = state;
    position_ = position;
    // Drops the parameters that the entered clip lists in `clears`, so they cannot trigger a
    // transition out of it.
    parameters_ &= ~clips().clips[state].clears;
    begin(fadeSeconds);
}

void Animator::poseNow() { pose(clips().clips[state_], normalizedTime()); }

void Animator::onEnable() { begin(); }

void Animator::onDisable() {
    // Disabling the component alone keeps state and parameters; only an inactive object starts
    // afresh.
    if (object().active()) return;
    state_ = first_;
    position_ = 0;
    parameters_ = 0;
}

void Animator::onAnimate() {
    const Clip& clip = clips().clips[state_];
    const float seconds = realTime ? Time::frameSeconds : Time::delta();
    // Taking off the whole cycles before narrowing to float keeps small steps exact after hours of
    // looping. From 7.9 to 8.1, `from` is 0.9 and `to` is 1.1, so the crossing stays visible.
    const double whole = clip.loop ? std::floor(position_) : 0;
    const auto from = static_cast<float>(position_ - whole);
    position_ += seconds * speed / clip.length;
    const auto to = static_cast<float>(position_ - whole);

    if (applyRootMotion && clip.rootMotion) moveRoot(clip, from, to);
    advancePose(clip, to, seconds);
    // False means that an event has begun another clip or ended this player's life, so `clip` may
    // no longer be the current one.
    if (!sendEvents(clip, from, to)) return;
    if (const Transition* transition = dueTransition(clip)) {
        // Only the triggers this transition needed are used up; ordinary parameters keep their
        // value.
        parameters_ &= ~(transition->needs & clips().triggers);
        enter(transition->state, 0, transition->fade);
    }
}

void Animator::moveRoot(const Clip& clip, float from, float to) {
    const auto at = [&](float fraction) { return Vec3(clip.rootMotion->at(std::clamp(fraction, 0.f, 1.f), false)); };
    const auto travelled = [&](float position) {
        // Each full cycle adds the track's whole travel. If a loop moves x evenly from 0 to 3,
        // going from 0.9 to 1.1 moves it 3.3 - 2.7 = 0.6, not back to the start.
        const float cycles = clip.loop ? std::floor(position) : 0;
        return (at(1) - at(0)) * cycles + at(position - cycles);
    };
    object().setLocalPosition(object().localPosition() + travelled(to) - travelled(from));
}

// The first match wins, with transitions from any state before the clip's own. The exit time is
// compared with the unwrapped position, so in a loop it stays reached in later cycles.
const Transition* Animator::dueTransition(const Clip& clip) const {
    const auto due = [this](const Transition& transition) {
        return (parameters_ & transition.needs) == transition.needs && !(parameters_ & transition.forbids) &&
               normalizedTime() >= transition.exit;
    };
    const ClipSet& set = clips();
    // Re-entering the current state takes a trigger, which is then used up. With a lasting
    // parameter the state would restart every frame.
    for (const Transition& transition : set.fromAnyState)
        if (due(transition) && (transition.state != state_ || transition.needs & set.triggers)) return &transition;
    for (const Transition& transition : clip.transitions)
        if (due(transition)) return &transition;
    return nullptr;
}
