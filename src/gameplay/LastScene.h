#pragma once

#include "gameplay/SubscribeScreen.h"

/// The closing scene, which follows the last level.
class LastScene : public SubscribeScreen {
public:
    static void describe(Type<LastScene>& type);

private:
    void onStart() override;
    void readInput() override;

    Routine keepDancing();
    /// "Switch the particles on".
    void UkljuciPartikle() { partikli->setActive(true); }

    /// "Particles": the fireworks and confetti.
    Ref<Object> partikli;
};
