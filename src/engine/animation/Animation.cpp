/*
 * Plays one clip at a time, keeping a time, speed and loop flag for each clip of the set. play()
 * picks the clip and calls begin(), which queues its first pose; onAnimate() then moves the time
 * on, poses and sends events. States and clips share their indices, so both are rebuilt together
 * in onClipsRead().
 */
#include "engine/animation/Animation.h"

#include "engine/animation/ClipSet.h"
#include "engine/core/Time.h"
#include "engine/scene/Type.h"

void Animation::describe(Type<Animation>& type) {
    type.base<ClipPlayer>().field("playOnStart", &Animation::playOnStart_);
    type.reader("clip", [](Animation&, const Field&) { /* Looked up once the clips are read. */ });
}

void Animation::onClipsRead(const Element& element) {
    default_ = current_ = clipNamed(element, "clip");
    states_.clear();
    for (const Clip& clip : clips().clips) states_.push_back({.length = clip.length, .loop = clip.loop});
}

void Animation::play(std::string_view clip) {
    const int index = clip.empty() ? default_ : clipNamed(clip);
    ClipState& next = states_.at(index);
    // Finished, in the direction of play. With length 2, time 2 at speed 1 restarts from 0, and
    // time 0 at speed -1 restarts from 2.
    const bool over = !next.loop && (next.speed < 0 ? next.time <= 0 : next.time >= next.length);
    if (playing_ && index == current_ && !over) return;
    // Resets the clip being left, so it must come before current_ changes.
    if (index != current_) rewind();
    if (over) next.time = next.speed < 0 ? next.length : 0;
    current_ = index;
    playing_ = true;
    begin(clips().clips[index].fade);
}

void Animation::stop() {
    playing_ = false;
    rewind();
}

void Animation::rewind() { states_.at(current_).time = 0; }

bool Animation::isPlaying(std::string_view clip) const {
    return (clip.empty() || clipNamed(clip) == current_) && playing_;
}

Animation::ClipState& Animation::state(std::string_view clip) { return states_[clipNamed(clip)]; }

void Animation::sample() {
    const Clip& clip = clips().clips[current_];
    pose(clip, states_[current_].time / clip.length);
}

// After a stop() between begin() and this call, the pose is left alone.
void Animation::poseNow() {
    if (playing_) sample();
}

// Disabling only the component keeps playing_ and the time, so the clip resumes where it was.
void Animation::onEnable() {
    if (playing_)
        begin();
    else if (playOnStart_)
        play();
}

void Animation::onDisable() {
    if (!object().active()) stop();
}

void Animation::onAnimate() {
    if (!playing_) return;
    const Clip& clip = clips().clips[current_];
    ClipState& state = states_[current_];
    const float from = state.time / clip.length;
    state.time += Time::delta() * state.speed;
    const float to = state.time / clip.length;
    if (state.loop) {
        // Brings the time back into one cycle: with length 2, 2.5 becomes 0.5 and -0.5 becomes
        // 1.5. `to` stays unwrapped, so that events across the seam are found.
        state.time -= std::floor(to) * clip.length;
    } else if (state.speed < 0 ? to <= 0 : to >= 1) {
        state.time = std::clamp(state.time, 0.f, clip.length);
        playing_ = false;
    }
    // No further frame will advance a clip that has just ended, so noLimit uses up the rest of its
    // fade now.
    advancePose(clip, to, playing_ ? Time::delta() : noLimit);
    sendEvents(clip, from, to);
}
