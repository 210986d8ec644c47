#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "platform/LocalAds.h"

/// Our own card in the place of an ad, plainly labelled as one. A reward video runs for five seconds and then pays;
/// closed before that, it pays nothing. An interstitial can be closed at once. A banner is a strip that takes no taps,
/// and so is a rewarded badge, which goes after a few seconds.
class AdCard : public Component {
public:
    static constexpr float videoSeconds = 5;

    /// Puts up a card for what the local side shows.
    static void open(const platform::AdOnScreen& ad);
    static void closeAll(int id);

    int id() const { return ad_.id; }

private:
    void onUpdate() override;
    void finish(bool earned);
    void layOut();

    platform::AdOnScreen ad_;
    float begun_ = 0;
    std::optional<InputCapture> capture_;
    std::string pressed_;
    int secondsShown_ = -1;
};
