#pragma once

#include "engine/core/Component.h"

/// Shows the rate at which the game's frames pass on the wall clock in the text of its object.
class HUDFPS1 : public Component {
public:
    static void describe(Type<HUDFPS1>& type);

    /// Counts a frame of that many seconds of game time.
    void count(float seconds, float timeScale);

    /// Seconds between two readings.
    float updateInterval = 0.5f;

protected:
    void onStart() override;

private:
    void onUpdate() override;

    float accum = 0, timeleft = 0;
    int frames = 0;
};

/// The same on a `ScreenElement`, in a size that suits the screen.
class HUDFPS : public HUDFPS1 {
public:
    static void describe(Type<HUDFPS>& type);

private:
    void onStart() override;
};
