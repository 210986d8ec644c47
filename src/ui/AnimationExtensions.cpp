/*
 * Plays a clip by setting its time by hand from the real clock and sampling it once per frame,
 * forwards or backwards. The ordinary way, by game time, is left to the animation's own `play`.
 */
#include "ui/AnimationExtensions.h"

#include "engine/Engine.h"
#include "engine/animation/Animation.h"

namespace {

Routine playInRealTime(Ref<Animation> animation, std::string clip, bool backwards,
                       AnimationExtensions::Callback onComplete) {
    animation->play(clip);
    float started = Time::real();
    for (bool playing = true; playing;) {
        if (!animation) co_return;
        const float progress = Time::real() - started;
        Animation::ClipState& state = animation->state(clip);
        const float played = std::min(progress, state.length);
        // Half a second into a 2 s clip, this gives 0.5 forwards and 1.5 backwards. The minimum
        // above holds a late frame on the clip's last pose instead of running past it.
        state.time = backwards ? state.length - played : played;
        animation->sample();
        if (progress >= state.length) {
            started = Time::real();
            playing = state.loop;
        }
        if (backwards || !playing) animation->stop();
        co_await nextFrame();
    }
    if (onComplete) onComplete(true);
}

}  // namespace

Routine AnimationExtensions::Play(Animation& animation, std::string clipName, bool useTimeScale, Callback onComplete) {
    if (useTimeScale)
        animation.play(clipName);
    else
        co_await playInRealTime(animation, clipName, false, onComplete);
}

Routine AnimationExtensions::Reverse(Animation& animation, std::string clipName, bool useTimeScale,
                                     Callback onComplete) {
    if (!useTimeScale) co_await playInRealTime(animation, clipName, true, onComplete);
}
