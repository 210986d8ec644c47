#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "engine/core/Service.h"
#include "platform/LocalAds.h"

/// Stands the local ad side behind the device's bridge, unless something else stands there, and puts on screen what it
/// shows. With the setting `ads_fill_everything` it also fills banners and interstitials; otherwise only reward videos,
/// so nobody is interrupted by a pretend ad. Reward videos are rationed on the game's local date, unless the setting
/// `ads_unlimited_videos` lifts the ration.
class AdDevice : public Service {
public:
    ~AdDevice() override { onQuit(); }

    /// Installs the local side, once.
    static void ensure();
    /// The local side; empty when another answers the bridge.
    static std::shared_ptr<platform::LocalAds> local();

    /// Whether a banner shows on the bottom edge of the screen.
    static bool bannerAtBottom();

    /// The player has closed the card of that ad.
    void close(int id, bool earned);

private:
    /// The local date in seconds, which runs with the frames once it has been set.
    static std::int64_t clock();
    void onFrame() override;
    void onQuit() override;

    std::shared_ptr<platform::LocalAds> side_;
    std::set<int> shown_, closed_;
};
