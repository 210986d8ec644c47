#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Bridge.h"

namespace platform {

/// An ad that the local side has put on screen. The game draws it as a card of its own.
struct AdOnScreen {
    /// A badge says that a reward video is there for the screen that asked.
    enum class Kind { Banner, Interstitial, RewardVideo, Badge };

    int id = 0;
    Kind kind = Kind::Banner;
    /// The network that asked, as the card names it.
    std::string network;
    /// For a badge, the placement whose video it offers.
    std::string unitId;
    /// Banners only.
    bool top = false;
};

/// Stands in for every ad network, the device's toasts, its asset files and the analytics service, so that the game is
/// whole with no network. It answers calls at once, and calls back from a thread of its own, as the real ones do. It
/// fills reward videos as a network does, ten in an hour at most; banners and interstitials only when it is told to
/// fill everything. Nobody is shown a real ad, and nothing leaves the machine.
class LocalAds final : public BridgeSide {
public:
    struct Options {
        /// Reads a file of the game's assets for `GetTxtFromAssets`; nothing when there is no such file.
        std::function<std::optional<std::string>(const std::string& path)> readAsset{};
        /// Fills banners and interstitials too.
        bool fillEverything = false;
        /// Fills every reward video asked for, with no ration.
        bool unlimitedVideos = false;
        /// Pixels per density-independent pixel.
        float density = 2;
        /// The debug log, for the analytics events. Called on the caller's thread.
        std::function<void(std::string_view)> log{};
    };

    explicit LocalAds(Options options);
    /// Waits for the callback thread.
    ~LocalAds() override;

    BridgeValue answer(const BridgeCall& call, const std::shared_ptr<BridgeObject>& self) override;
    void settle() override;

    /// What is on screen, oldest first.
    std::vector<AdOnScreen> onScreen() const;
    /// The player closes a full-screen ad; `earned` when a video ran to its end. Its network hears of it soon after.
    /// A badge is taken down.
    void close(int id, bool earned);
    /// The toasts shown since the last call.
    std::vector<std::string> takeToasts();
    /// The next `count` loads, of any kind, find no ad.
    void failNextLoads(int count);
    /// The game's clock, in seconds, which the ration of reward videos runs on. From any thread.
    void setClock(std::int64_t seconds);

    /// Error codes as the callbacks give them.
    static constexpr int noFill = 3, nothingLoaded = 1;
    /// The reward videos that fill within any hour of the clock; a load past them finds none until the oldest is an
    /// hour old.
    static constexpr int videosAnHour = 10;
    static constexpr std::int64_t rationSeconds = 3600;

private:
    enum Format { BannerAd, InterAd, RewardAd };

    /// How one shown ad reports back, in a network's own words.
    struct ShowEvents {
        std::function<void()> opened{}, rewarded{};
        std::function<void(bool earned)> closed{};
        std::function<void(int code)> failed{};
    };
    struct Loaded {
        std::string unitId;
        /// Called when the ad is closed, for networks that report it where it was loaded.
        std::function<void()> closed{};
    };
    struct Shown {
        AdOnScreen ad;
        ShowEvents events;
    };

    BridgeValue answerNetwork(const BridgeCall& call, const std::shared_ptr<BridgeObject>& self);
    BridgeValue answerDevice(const BridgeCall& call, const std::shared_ptr<BridgeObject>& self);
    // Each network in its own words. `owner` is the serial of the network's object, 0 for a class.
    BridgeValue answerHuawei(const BridgeCall& call, int owner);
    BridgeValue answerMadeWithIds(const BridgeCall& call, int owner);
    BridgeValue answerTopOn(const BridgeCall& call, int owner);
    BridgeValue answerPlugin(const BridgeCall& call, int owner);
    BridgeValue answerShareit(const BridgeCall& call);
    /// The unit ids that a network's object was made with.
    std::vector<std::string> idsOf(int owner);
    std::shared_ptr<BridgeObject> remember(std::shared_ptr<BridgeObject> made, std::vector<std::string> ids);

    void post(std::function<void()> job);
    void work();

    /// On the callback thread: loads an ad for `owner` and says how it went. A reward video that the ration keeps back
    /// `waits`, as a network on the device does: it fills as soon as the ration leaves one, and `loaded` hears of it
    /// then. The plugin in the game's process does not wait, since its adapter tries again by itself.
    void load(int owner, Format format, std::string unitId, std::function<void()> loaded,
              std::function<void(int code)> failed, std::function<void()> closedLater = {}, bool waits = true);
    /// On the callback thread: fills the loads that wait, while the ration leaves videos.
    void fillWaiting();
    /// On the callback thread: shows what `owner` has loaded, or reports that there is nothing.
    void show(int owner, Format format, std::string network, ShowEvents events);
    void showBanner(int owner, std::string network, std::string unitId, bool top, std::function<void()> loaded,
                    std::function<void(int code)> failed);
    void hideBanners(int owner);
    /// On the callback thread: a badge for the placement, when `owner` has a reward video.
    void showBadge(int owner, std::string network, std::string placement);
    /// With the state locked.
    void takeDownBadges();
    /// With the state locked.
    void takeDownBanners(int owner);
    bool isLoaded(int owner, Format format) const;
    enum class Fill { Found, None, Rationed };
    /// With the state locked: whether an ad of that format comes, and if not, why.
    Fill fill(Format format);
    /// With the state locked: whether the ration leaves a reward video now.
    bool videoLeft();
    /// With the state locked: whether the ration leaves a reward video now, and if so takes it.
    bool takeVideo();

    Options options_;
    std::shared_ptr<BridgeObject> activity_;

    mutable std::mutex stateMutex_;
    std::map<std::pair<int, Format>, Loaded> loaded_;
    struct Waiting {
        std::string unitId;
        std::function<void()> loaded, closed;
    };
    /// The reward loads that the ration kept back, the latest for each network object.
    std::map<std::pair<int, Format>, Waiting> waiting_;
    bool refilling_ = false;
    std::vector<Shown> shown_;
    std::map<int, std::vector<int>> bannersOf_;
    std::map<int, BridgeMap> tables_;
    std::map<int, std::string> toastTexts_;
    /// The ids that each network object was made with, by serial.
    std::map<int, std::vector<std::string>> ids_;
    /// The callbacks of the plugin's objects, by serial.
    std::map<int, std::shared_ptr<CallbackProxy>> events_;
    std::vector<std::string> toasts_;
    int failing_ = 0, lastShown_ = 0;
    std::int64_t clock_ = 0;
    /// When the reward videos of the last hour filled, oldest first.
    std::deque<std::int64_t> videosFilled_;

    std::mutex jobsMutex_;
    std::condition_variable jobsChanged_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false, stopping_ = false;
    std::thread worker_;
};

}  // namespace platform
