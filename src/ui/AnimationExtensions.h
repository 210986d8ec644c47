#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"

class Animation;

/// Plays a clip by real time, so that it also moves while the game is paused.
class AnimationExtensions {
public:
    using Callback = std::function<void(bool)>;

    /// Calls `onComplete(true)` a frame after the clip's end; a looping clip has none. With `useTimeScale` the clip is
    /// only started in the ordinary way, and no call comes.
    static Routine Play(Animation& animation, std::string clipName, bool useTimeScale, Callback onComplete = {});
    /// The same from the clip's end to its beginning. With `useTimeScale` it does nothing.
    static Routine Reverse(Animation& animation, std::string clipName, bool useTimeScale, Callback onComplete = {});
};
