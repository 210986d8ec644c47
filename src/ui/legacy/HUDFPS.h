#pragma once

#include <chrono>

#include "engine/core/Component.h"

/// Shows in the text of its object how many pictures are drawn a second; 0 while the game is paused.
class HUDFPS1 : public Component {
public:
    static void describe(Type<HUDFPS1>& type);

    /// Counts a picture that took that many real seconds.
    void count(float seconds, float timeScale);

    /// Seconds between two readings.
    float updateInterval = 0.5f;

protected:
    void onStart() override;

private:
    void onUpdate() override;

    float accum = 0, timeleft = 0;
    int frames = 0, picturesSeen_ = 0;
    std::chrono::steady_clock::time_point lastPicture_;
};

/// The same on a `ScreenElement`, in a size that suits the screen.
class HUDFPS : public HUDFPS1 {
public:
    static void describe(Type<HUDFPS>& type);

private:
    void onStart() override;
};
