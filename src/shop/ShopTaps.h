#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"

class TextMesh;

/// The taps on the four-tab shop, which are the same on every screen that carries it. The fields are what a screen
/// adds; all but the first may be left out.
struct ShopTaps {
    /// Acts on a tapped name, with its sound, and says whether the name was the shop's.
    bool dispatch(std::string_view name) const;
    /// Pays for a watched video, and counts the shop's coin display and the screen's up.
    void payVideoReward() const;

    /// The connection checks and the counting run on it.
    Ref<Component> screen;
    /// After "ButtonBackShop" has closed the shop.
    std::function<void()> closed = {};
    /// Before "Buy Button" acts.
    std::function<void()> buying = {};
    /// Before a page card checks the connection, or a video card asks for its video.
    std::function<void()> goingOnline = {};
    /// The screen's own coin display.
    Ref<TextMesh> coins = {};
    /// After a video's coins have been paid, while the screen is still there.
    std::function<void(int amount)> paid = {};
};
