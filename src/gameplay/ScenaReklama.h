#pragma once

#include "gameplay/SubscribeScreen.h"

/// "Advert scene": the offer of the mailing list on a screen of its own, assets/scenes/Subscribe.xml.
class ScenaReklama : public SubscribeScreen {
private:
    void onStart() override;
    void readInput() override;
    void goBack() const;
};
