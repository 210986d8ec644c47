#include "autopilot/Planner.h"

#include <array>
#include <span>
#include <unordered_map>

namespace {

constexpr std::ptrdiff_t mostPlans = 160;
/// Getting on is worth points too, and so is height between bounce walls. Getting on sooner is worth a little more, for
/// each unit ahead at the end of each beat: else a plan that waits for a beat, and then does what another does at once,
/// may win for ever.
constexpr float worthOfUnitAhead = 4, worthOfUnitClimbed = 5, worthOfUnitSooner = 0.25f;
/// Farther than the hero and anything else close in on each other in one beat.
constexpr float beatReach = 6;

struct Plan {
    HeroModel hero;
    Finger first;
    Vec2 start;
    /// The sum of how far ahead it was at the end of each beat.
    float headway = 0;

    float worth() const {
        const bool climbing = hero.mode == HeroModel::Mode::OnWall || hero.mode == HeroModel::Mode::OffWall;
        return hero.score + worthOfUnitAhead * (hero.feet.x - start.x) + worthOfUnitSooner * headway +
               (climbing ? worthOfUnitClimbed * (hero.feet.y - start.y) : 0);
    }
};

/// Heroes with one key have nearly the same future, so only the best of them is followed further.
std::uint64_t likeness(const HeroModel& hero) {
    std::uint64_t key = 0;
    for (const float part : {hero.feet.x / 4, hero.feet.y / 1.5f, hero.velocity.y / 12, hero.facing})
        key = key * 1021 + static_cast<std::uint64_t>(std::lround(part));
    for (const int part :
         {static_cast<int>(hero.mode), static_cast<int>(hero.finger), hero.boosting + 2 * hero.gliding})
        key = key * 8 + part;
    return key;
}

/// Plays `fingers[k]` in the `firstFrame + k`th frame, `frames` of them, one after another.
template <typename Fingers>
void playFrames(HeroModel& hero, const Fingers& fingers, int frames, int firstFrame, const Surroundings& around) {
    std::array<int, Surroundings::mostThings> nearby;
    std::size_t count = 0;
    for (int i = 0; i < std::ssize(around.things); ++i) {
        const Surroundings::Thing& thing = around.things[i];
        const float x = hero.feet.x - thing.place(firstFrame).x;
        if (x > thing.box.min.x - beatReach && x < thing.box.max.x + beatReach) nearby[count++] = i;
    }
    for (int frame = 0; frame < frames; ++frame)
        hero.step(fingers(frame), firstFrame + frame, around, {nearby.data(), count});
}

void playBeat(HeroModel& hero, Finger finger, int firstFrame, const Surroundings& around) {
    playFrames(
        hero, [finger](int) { return finger; }, framesPerBeat, firstFrame, around);
}

}  // namespace

HeroModel planNextBeat(const HeroModel& now, const Surroundings& around, int horizon, int firstFrame) {
    HeroModel start = now;
    start.passOver(around);
    std::vector<Plan> plans{{start, now.finger, now.feet}}, longer;
    std::unordered_map<std::uint64_t, std::size_t> byLikeness;
    for (int frame = firstFrame; frame < firstFrame + horizon; frame += framesPerBeat) {
        for (const Plan& plan : plans) {
            for (const Finger finger : {Finger::Up, Finger::Down, Finger::SwipedDown}) {
                if (!plan.hero.canChangeTo(finger)) continue;
                Plan next = plan;
                if (frame == firstFrame) next.first = finger;
                playBeat(next.hero, finger, frame, around);
                next.headway += next.hero.feet.x - next.start.x;
                const auto [entry, isNew] = byLikeness.try_emplace(likeness(next.hero), longer.size());
                if (isNew)
                    longer.push_back(next);
                else if (next.worth() > longer[entry->second].worth())
                    longer[entry->second] = next;
            }
        }
        std::ranges::stable_sort(longer, std::greater(), &Plan::worth);
        plans.assign(longer.begin(), longer.begin() + std::min(std::ssize(longer), mostPlans));
        longer.clear();
        byLikeness.clear();
    }
    HeroModel next = start;
    playBeat(next, plans.front().first, firstFrame, around);
    return next;
}

HeroModel foresee(HeroModel hero, std::span<const Finger> fingers, const Surroundings& around, int firstFrame) {
    // A beat at a time, so that the things met are those near the hero.
    for (int start = 0; start < std::ssize(fingers); start += framesPerBeat) {
        const int frames = std::min<int>(framesPerBeat, std::ssize(fingers) - start);
        playFrames(
            hero, [&](int frame) { return fingers[start + frame]; }, frames, firstFrame + start, around);
    }
    return hero;
}
