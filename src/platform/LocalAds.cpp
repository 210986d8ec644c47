/*
 * Answers bridge calls in the place of several ad networks' classes and a few Android ones.
 * `answer` routes each call by its class name; the network answers translate it into the shared
 * `load`, `show`, `showBanner` and `hideBanners`, which queue jobs for one worker thread. The jobs
 * run in the order they were posted and report back through the caller's proxies. `jobsMutex_`
 * guards the queue and `stateMutex_` the loaded, waiting and shown ads. Callbacks run with neither
 * lock held, so they may post further jobs or ask for state.
 */
#include "platform/LocalAds.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {

namespace {

using Proxy = std::shared_ptr<CallbackProxy>;

// A missing argument reads as empty text, as 0 and as no proxy in these three helpers, so the
// answers below need not count arguments.
std::string text(const BridgeCall& call, std::size_t index) {
    return index < call.args.size() ? as<std::string>(call.args[index]) : std::string{};
}

int number(const BridgeCall& call, std::size_t index) {
    return index < call.args.size() ? as<int>(call.args[index]) : 0;
}

Proxy proxy(const BridgeCall& call, std::size_t index) {
    return index < call.args.size() ? as<Proxy>(call.args[index]) : nullptr;
}

/// Calls one method of a callback, if there is a callback.
std::function<void()> report(const Proxy& to, std::string method, BridgeArgs args = {}) {
    // The result is never an empty function, even without a proxy. It holds its own share of the
    // proxy, which therefore lives until the queued job has run.
    return [to, method = std::move(method), args = std::move(args)] {
        if (to) to->invoke(method, args);
    };
}

std::function<void(int)> reportCode(const Proxy& to, std::string method) {
    return [to, method = std::move(method)](int code) {
        if (to) to->invoke(method, {code});
    };
}

/// Some networks give codes as text, with a message.
std::function<void(int)> reportCodeText(const Proxy& to, std::string method) {
    return [to, method = std::move(method)](int code) {
        if (to) to->invoke(method, {std::to_string(code), std::string(code == LocalAds::noFill ? "no fill" : "no ad")});
    };
}

std::string describe(const BridgeMap& table) {
    std::string out;
    for (const auto& [key, value] : table) out += fmt::format("{}{}={}", out.empty() ? "" : ", ", key, value);
    return out;
}

}  // namespace

LocalAds::LocalAds(Options options)
    : options_(std::move(options)),
      activity_(bridge::makeObject("android.app.Activity")),
      worker_([this] { work(); }) {}

// The worker leaves only when the queue is empty, so jobs still queued run, with their callbacks,
// before `join` returns. What those callbacks use must still exist by then.
LocalAds::~LocalAds() {
    {
        const std::lock_guard lock(jobsMutex_);
        stopping_ = true;
    }
    jobsChanged_.notify_all();
    worker_.join();
}

void LocalAds::post(std::function<void()> job) {
    {
        const std::lock_guard lock(jobsMutex_);
        jobs_.push_back(std::move(job));
    }
    jobsChanged_.notify_all();
}

// Holds `jobsMutex_` except while a job runs. `busy_` is set before the unlock, or `settle` could
// find the queue empty while its last job is still at work.
void LocalAds::work() {
    std::unique_lock lock(jobsMutex_);
    for (;;) {
        jobsChanged_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // An empty queue after the wait can only mean `stopping_`.
        if (jobs_.empty()) return;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        // Unlocked, because a job may post others, and `post` takes the same lock.
        job();
        lock.lock();
        busy_ = false;
        jobsChanged_.notify_all();
    }
}

// Waits until no job is queued or running, including jobs that the running ones post. Calling it
// from a job would wait for that job itself.
void LocalAds::settle() {
    std::unique_lock lock(jobsMutex_);
    jobsChanged_.wait(lock, [this] { return stopping_ || (jobs_.empty() && !busy_); });
}

// The caller holds `stateMutex_`. Forced failures come first and count loads of any format,
// banners included: after `failNextLoads(2)` a banner and then a video both get `None`. A video is
// otherwise limited only by its ration, whatever `fillEverything` says.
LocalAds::Fill LocalAds::fill(Format format) {
    if (failing_ > 0) {
        --failing_;
        return Fill::None;
    }
    if (format == RewardAd) return takeVideo() ? Fill::Found : Fill::Rationed;
    return options_.fillEverything ? Fill::Found : Fill::None;
}

// The caller holds `stateMutex_`. A video filled when the clock read 100 counts until the clock
// reaches 100 + `rationSeconds`, so each slot comes back on its own and not at a full hour.
bool LocalAds::videoLeft() {
    if (options_.unlimitedVideos) return true;
    // A clock set back forgets the videos of its future.
    std::erase_if(videosFilled_, [this](std::int64_t filled) { return filled > clock_; });
    while (!videosFilled_.empty() && clock_ - videosFilled_.front() >= rationSeconds) videosFilled_.pop_front();
    return std::ssize(videosFilled_) < videosAnHour;
}

// Uses up a slot when it gives true, so it is asked once for each video to be filled.
bool LocalAds::takeVideo() {
    if (!videoLeft()) return false;
    if (!options_.unlimitedVideos) videosFilled_.push_back(clock_);
    return true;
}

void LocalAds::failNextLoads(int count) {
    const std::lock_guard lock(stateMutex_);
    failing_ = count;
}

// Moves the clock and, when a slot is free, has the worker fill the waiting loads. `refilling_`
// keeps a clock that is set often from queueing the same job again before the first has run.
void LocalAds::setClock(std::int64_t seconds) {
    {
        const std::lock_guard lock(stateMutex_);
        clock_ = seconds;
        if (waiting_.empty() || refilling_ || !videoLeft()) return;
        refilling_ = true;
    }
    post([this] { fillWaiting(); });
}

void LocalAds::fillWaiting() {
    // Collected under the lock and called after it, since a callback may ask `isLoaded`, which
    // takes the same lock.
    std::vector<std::function<void()>> told;
    {
        const std::lock_guard lock(stateMutex_);
        refilling_ = false;
        // `takeVideo` is asked only while an entry is left, since it would otherwise spend a slot
        // on nothing. Each entry filled takes one slot, and the rest wait for a later clock.
        for (auto waiting = waiting_.begin(); waiting != waiting_.end() && takeVideo();
             waiting = waiting_.erase(waiting)) {
            loaded_[waiting->first] = {waiting->second.unitId, waiting->second.closed};
            if (waiting->second.loaded) told.push_back(waiting->second.loaded);
        }
    }
    for (const auto& tell : told) tell();
}

// Answers at once from the calling thread, so a load that is still queued does not show yet.
bool LocalAds::isLoaded(int owner, Format format) const {
    const std::lock_guard lock(stateMutex_);
    return loaded_.contains({owner, format});
}

// Has three ends. A filled ad is stored under its owner and format, replacing an earlier one, and
// `loaded` is called. A rationed video with `waits` is told `failed` now and `loaded` later, when
// `setClock` finds a free slot. Anything else just fails. `closedLater` stays with the ad until it
// is shown and closed.
void LocalAds::load(int owner, Format format, std::string unitId, std::function<void()> loaded,
                    std::function<void(int)> failed, std::function<void()> closedLater, bool waits) {
    post([this, owner, format, waits, unitId = std::move(unitId), loaded = std::move(loaded),
          failed = std::move(failed), closedLater = std::move(closedLater)] {
        std::unique_lock lock(stateMutex_);
        const Fill filled = fill(format);
        const bool found = filled == Fill::Found;
        const std::pair key{owner, format};
        if (found) {
            loaded_[key] = {unitId, closedLater};
            // An older waiting entry for this key would otherwise take another slot for an ad that
            // is already there.
            waiting_.erase(key);
        } else if (filled == Fill::Rationed && waits) {
            waiting_[key] = {unitId, loaded, closedLater};
        }
        lock.unlock();
        if (found && loaded) loaded();
        if (!found && failed) failed(noFill);
    });
}

// Showing uses the ad up: the next show needs another load. Without one `failed` gets
// `nothingLoaded`. The events are kept in `shown_`, where `close` finds them.
void LocalAds::show(int owner, Format format, std::string network, ShowEvents events) {
    post([this, owner, format, network = std::move(network), events = std::move(events)] {
        std::unique_lock lock(stateMutex_);
        const auto found = loaded_.find({owner, format});
        if (found == loaded_.end()) {
            lock.unlock();
            if (events.failed) events.failed(nothingLoaded);
            return;
        }
        const Loaded ad = found->second;
        loaded_.erase(found);
        // The video that a badge offered has come.
        if (format == RewardAd) takeDownBadges();
        const auto kind = format == RewardAd ? AdOnScreen::Kind::RewardVideo : AdOnScreen::Kind::Interstitial;
        Shown shown{{++lastShown_, kind, network, ad.unitId}, events};
        // Both sides hear of the close: first the callback given with the show, then the one given
        // with the load.
        if (ad.closed) {
            const auto wasClosed = shown.events.closed;
            shown.events.closed = [wasClosed, closedThere = ad.closed](bool earned) {
                if (wasClosed) wasClosed(earned);
                closedThere();
            };
        }
        shown_.push_back(std::move(shown));
        lock.unlock();
        if (events.opened) events.opened();
    });
}

// A banner needs no separate load and is already listed when `loaded` is called. If it is not
// filled, the owner's earlier banner stays.
void LocalAds::showBanner(int owner, std::string network, std::string unitId, bool top, std::function<void()> loaded,
                          std::function<void(int)> failed) {
    post([this, owner, top, network = std::move(network), unitId = std::move(unitId), loaded = std::move(loaded),
          failed = std::move(failed)] {
        std::unique_lock lock(stateMutex_);
        if (fill(BannerAd) != Fill::Found) {
            lock.unlock();
            if (failed) failed(noFill);
            return;
        }
        // A network shows one banner at a time.
        takeDownBanners(owner);
        shown_.push_back({{++lastShown_, AdOnScreen::Kind::Banner, network, unitId, top}, {}});
        bannersOf_[owner].push_back(lastShown_);
        lock.unlock();
        if (loaded) loaded();
    });
}

void LocalAds::hideBanners(int owner) {
    // Queued rather than done here, so that it also takes down a banner whose show is still in the
    // queue.
    post([=, this] {
        const std::lock_guard lock(stateMutex_);
        takeDownBanners(owner);
    });
}

void LocalAds::showBadge(int owner, std::string network, std::string placement) {
    post([=, this, network = std::move(network), placement = std::move(placement)] {
        const std::lock_guard lock(stateMutex_);
        // A badge advertises a loaded video, so without one the request ends silently.
        if (!loaded_.contains({owner, RewardAd})) return;
        // One badge at a time: the screen that asked last has it.
        takeDownBadges();
        shown_.push_back({{++lastShown_, AdOnScreen::Kind::Badge, network, placement}, {}});
    });
}

// Takes down the badge of whichever owner; the caller holds `stateMutex_`, as for
// `takeDownBanners`.
void LocalAds::takeDownBadges() {
    std::erase_if(shown_, [](const Shown& shown) { return shown.ad.kind == AdOnScreen::Kind::Badge; });
}

void LocalAds::takeDownBanners(int owner) {
    for (const int id : std::exchange(bannersOf_[owner], {}))
        std::erase_if(shown_, [id](const Shown& shown) { return shown.ad.id == id; });
}

std::vector<AdOnScreen> LocalAds::onScreen() const {
    const std::lock_guard lock(stateMutex_);
    std::vector<AdOnScreen> ads;
    for (const Shown& shown : shown_) ads.push_back(shown.ad);
    return ads;
}

// An unknown id, such as that of an ad closed twice, is ignored, and so is a banner, which leaves
// by `hideBanners` or for a newer banner. A badge goes without any event. For the others
// `rewarded` comes before `closed`.
void LocalAds::close(int id, bool earned) {
    post([=, this] {
        std::unique_lock lock(stateMutex_);
        const auto found = std::ranges::find_if(shown_, [id](const Shown& shown) { return shown.ad.id == id; });
        if (found == shown_.end() || found->ad.kind == AdOnScreen::Kind::Banner) return;
        const Shown shown = *found;
        shown_.erase(found);
        if (shown.ad.kind == AdOnScreen::Kind::Badge) return;
        lock.unlock();
        // Only a video can be earned: an interstitial closed with `earned` still reports false.
        const bool rewarded = earned && shown.ad.kind == AdOnScreen::Kind::RewardVideo;
        if (rewarded && shown.events.rewarded) shown.events.rewarded();
        if (shown.events.closed) shown.events.closed(rewarded);
    });
}

// Empties the list, so each toast is handed out once.
std::vector<std::string> LocalAds::takeToasts() {
    const std::lock_guard lock(stateMutex_);
    return std::exchange(toasts_, {});
}

BridgeValue LocalAds::answer(const BridgeCall& call, const std::shared_ptr<BridgeObject>& self) {
    // The networks' own classes; the rest belong to the device.
    static const std::vector<std::string_view> networks{"com.pavk.huaweiglue.", "com.pavk.tencent.", "com.pavk.topon.",
                                                        "com.pavk.trassion.",   "plugin.",           "sdk."};
    for (const std::string_view prefix : networks)
        if (call.className.starts_with(prefix)) return answerNetwork(call, self);
    return answerDevice(call, self);
}

BridgeValue LocalAds::answerDevice(const BridgeCall& call, const std::shared_ptr<BridgeObject>& self) {
    const std::string& name = call.className;
    const std::string& method = call.method;
    if (name == "player.GamePlayer" && method == ".currentActivity") return activity_;
    if (name == "android.app.Activity") {
        if (method == "runOnUiThread") {
            // The worker stands in for the UI thread, so this work takes its turn among the ad
            // jobs.
            post([work = proxy(call, 0)] {
                if (work) work->invoke("run");
            });
            return {};
        }
        if (method == "getResources") return bridge::makeObject("android.content.res.Resources");
    }
    if (name == "android.content.res.Resources" && method == "getDisplayMetrics")
        return bridge::makeObject("android.util.DisplayMetrics");
    if (name == "android.util.DisplayMetrics" && method == ".density") return options_.density;
    if (name == "android.widget.Toast") {
        const std::lock_guard lock(stateMutex_);
        if (method == "makeText") {
            auto toast = bridge::makeObject("android.widget.Toast");
            // Kept by serial number because the later `show` brings only the toast object.
            // Argument 0 is Android's context, so the text is argument 1.
            toastTexts_[toast->serial()] = text(call, 1);
            return toast;
        }
        if (method == "show" && self) toasts_.push_back(toastTexts_[self->serial()]);
        return {};
    }
    if (name == "java.util.HashMap") {
        const std::lock_guard lock(stateMutex_);
        if (method == "<new>") return bridge::makeObject("java.util.HashMap");
        if (method == "put" && self) tables_[self->serial()].emplace_back(text(call, 0), text(call, 1));
        return {};
    }
    if (name == "com.pavk.common.CommonUtils" && method == "GetTxtFromAssets") {
        if (!options_.readAsset) return {};
        if (auto content = options_.readAsset(text(call, 0))) return *std::move(content);
        return {};
    }
    if (name == "com.pavk.flurry.FlurryUtils") {
        // A method `logEvent` with the text "start" and a table level=3 gives "analytics: logEvent
        // start {level=3}". Arguments of other types are left out.
        std::string line = "analytics: " + method;
        for (const BridgeValue& arg : call.args) {
            if (const auto* word = std::get_if<std::string>(&arg)) line += " " + *word;
            if (const auto* table = std::get_if<std::shared_ptr<BridgeObject>>(&arg); table && *table) {
                // Held for one table at a time, so `log` is called without it.
                const std::lock_guard lock(stateMutex_);
                line += " {" + describe(tables_[(*table)->serial()]) + "}";
            }
        }
        if (options_.log) options_.log(line);
        return {};
    }
    return {};
}

BridgeValue LocalAds::answerNetwork(const BridgeCall& call, const std::shared_ptr<BridgeObject>& self) {
    const std::string& name = call.className;
    // The serial number keeps the ads of different objects apart; a call without an object has
    // owner 0.
    const int owner = self ? self->serial() : 0;
    if (name == "com.pavk.huaweiglue.HuaweiADUtils") return answerHuawei(call, owner);
    if (name == "com.pavk.tencent.TencentADUtils" || name == "com.pavk.trassion.TrassionADUtils")
        return answerMadeWithIds(call, owner);
    if (name == "com.pavk.topon.TopOnADHelper") return answerTopOn(call, owner);
    if (name.starts_with("plugin.")) return answerPlugin(call, owner);
    if (name == "sdk.ShareitGame") return answerShareit(call);
    return {};
}

// Gives a copy, so the caller can use it after the lock; an owner without ids gets an empty list.
std::vector<std::string> LocalAds::idsOf(int owner) {
    const std::lock_guard lock(stateMutex_);
    return ids_[owner];
}

std::shared_ptr<BridgeObject> LocalAds::remember(std::shared_ptr<BridgeObject> made, std::vector<std::string> ids) {
    const std::lock_guard lock(stateMutex_);
    ids_[made->serial()] = std::move(ids);
    return made;
}

BridgeValue LocalAds::answerHuawei(const BridgeCall& call, int owner) {
    const std::string& name = call.className;
    const std::string& m = call.method;
    const std::string network = "Huawei";
    if (m == "GetInstance") return bridge::makeObject(name);
    if (m == "RequestPreloadInter") {
        const Proxy to = proxy(call, 1);
        load(owner, InterAd, text(call, 0), report(to, "onAdLoaded"), reportCode(to, "onAdFailed"),
             report(to, "onAdClosed"));
    } else if (m == "RequestPreloadReward") {
        const Proxy to = proxy(call, 1);
        load(owner, RewardAd, text(call, 0), report(to, "onRewardedLoaded"), reportCode(to, "onRewardAdFailedToLoad"));
    } else if (m == "RequestShowBanner") {
        const Proxy to = proxy(call, 1);
        // Position 2 is the top for this network; the other answers test for 0 or 1.
        showBanner(owner, network, text(call, 0), number(call, 2) == 2, report(to, "onAdLoaded"),
                   reportCode(to, "onAdFailed"));
    } else if (m == "RequestHideBanner") {
        hideBanners(owner);
    } else if (m == "RequestShowInter") {
        // No events are given here: the close is reported through the proxy that came with the
        // load.
        show(owner, InterAd, network, {});
    } else if (m == "RequestShowReward") {
        const Proxy to = proxy(call, 0);
        show(owner, RewardAd, network,
             {report(to, "onRewardAdOpened"), report(to, "onRewarded"),
              [to](bool) { report(to, "onRewardAdClosed")(); }, reportCode(to, "onRewardAdFailedToShow")});
    }
    return {};
}

// Tencent and Trassion are given every unit id when they are made.
BridgeValue LocalAds::answerMadeWithIds(const BridgeCall& call, int owner) {
    const std::string& name = call.className;
    const std::string& m = call.method;
    const bool tencent = name == "com.pavk.tencent.TencentADUtils";
    const std::string network = tencent ? "Tencent" : "Trassion";
    // Made with the ids: banner, interstitial, reward.
    if (m == "GetInstance") return remember(bridge::makeObject(name), {text(call, 2), text(call, 3), text(call, 4)});
    // An object that `remember` never saw has no ids at all, so `id` checks its range and gives
    // empty text instead.
    const std::vector<std::string> ids = idsOf(owner);
    const auto id = [&](int index) { return index < static_cast<int>(ids.size()) ? ids[index] : std::string{}; };
    const std::string interUnit = id(1), rewardUnit = id(2);
    if (m == "RequestPreloadInter" || m == "RequestPreloadReward") {
        const bool reward = m == "RequestPreloadReward";
        const Proxy to = proxy(call, 0);
        if (tencent)
            load(owner, reward ? RewardAd : InterAd, id(reward ? 2 : 1), report(to, "onLoaded"), [to](int code) {
                report(to, "onLoadError", {code, std::string("no fill")})();
            });
        else
            load(owner, reward ? RewardAd : InterAd, id(reward ? 2 : 1), report(to, "onAdLoaded"),
                 reportCode(to, "onAdFailedToLoad"));
    } else if (m == "RequestShowBanner") {
        // Tencent gets no banner events: without a proxy the reports below do nothing.
        const Proxy to = tencent ? nullptr : proxy(call, 2);
        showBanner(owner, network, id(0), number(call, 0) == 0, report(to, "successful"), reportCode(to, "failure"));
    } else if (m == "RequestHideBanner") {
        hideBanners(owner);
    } else if (m == "RequestShowInter") {
        // The reload starts in the closed event and carries no callbacks, so this show's proxy
        // hears nothing of it.
        const Proxy to = tencent ? nullptr : proxy(call, 0);
        // These two load their next interstitial by themselves, and Trassion its next video too.
        show(owner, InterAd, network,
             {report(to, "successful"),
              {},
              [=, this](bool) { load(owner, InterAd, interUnit, {}, {}); },
              reportCode(to, "failure")});
    } else if (m == "RequestShowReward") {
        const Proxy to = proxy(call, 0);
        // Tencent has no separate reward event: the flag of `onAdClose` tells it, and a show that
        // fails is reported as a close with false.
        if (tencent)
            show(owner, RewardAd, network,
                 {report(to, "onAdShow"),
                  {},
                  [to](bool earned) { report(to, "onAdClose", {earned})(); },
                  [to](int) { report(to, "onAdClose", {false})(); }});
        else
            show(owner, RewardAd, network,
                 {report(to, "successful"), report(to, "userEarnedReward"),
                  [=, this](bool) { load(owner, RewardAd, rewardUnit, {}, {}); }, reportCode(to, "failure")});
    }
    return {};
}

BridgeValue LocalAds::answerTopOn(const BridgeCall& call, int owner) {
    const std::string& name = call.className;
    const std::string& m = call.method;
    const std::string network = "TopOn";
    if (m == "GetInstance") return bridge::makeObject(name);
    if (m == "RequestPreloadInter" || m == "RequestPreloadReward") {
        const Proxy to = proxy(call, 1);
        load(owner, m == "RequestPreloadReward" ? RewardAd : InterAd, text(call, 0), report(to, "onAdLoaded"),
             reportCodeText(to, "onAdLoadFail"));
    } else if (m == "isRewardReady") {
        return isLoaded(owner, RewardAd);
    } else if (m == "RequestShowBanner") {
        const Proxy to = proxy(call, 3);
        showBanner(owner, network, text(call, 0), number(call, 1) == 0, report(to, "onBannerLoaded"),
                   reportCodeText(to, "onBannerFailed"));
    } else if (m == "RequestHideBanner") {
        hideBanners(owner);
    } else if (m == "RequestShowInter") {
        const Proxy to = proxy(call, 0);
        show(owner, InterAd, network,
             {report(to, "onAdShow"),
              {},
              [to](bool) { report(to, "onAdClose")(); },
              reportCodeText(to, "onAdVideoError")});
    } else if (m == "RequestShowReward") {
        const Proxy to = proxy(call, 1);
        // The video's end and the close are both told when the ad is closed, in this order.
        show(owner, RewardAd, network,
             {report(to, "onAdVideoStart"), report(to, "onReward"),
              [to](bool) {
                  report(to, "onAdVideoEnd")();
                  report(to, "onAdClose")();
              },
              reportCodeText(to, "onAdVideoError")});
    }
    return {};
}

// The in-process plugin: one object per ad, with the callbacks it was made with.
BridgeValue LocalAds::answerPlugin(const BridgeCall& call, int owner) {
    const std::string& name = call.className;
    const std::string& m = call.method;
    if (name == "plugin.MobileAds") {
        if (m == "initialize") post(report(proxy(call, 0), "onInitialized"));
        return {};
    }
    if (name == "plugin.RewardedAd" || name == "plugin.InterstitialAd" || name == "plugin.BannerView") {
        const bool reward = name == "plugin.RewardedAd", banner = name == "plugin.BannerView";
        if (m == "create") {
            auto made = remember(bridge::makeObject(name), {text(call, 0), std::to_string(number(call, 1))});
            // Taken only now, because `remember` has taken and released the same lock.
            const std::lock_guard lock(stateMutex_);
            // A banner has its position as argument 1 and so its proxy one place later.
            events_[made->serial()] = proxy(call, banner ? 2 : 1);
            return made;
        }
        const std::vector<std::string> ids = idsOf(owner);
        const std::string unitId = ids.empty() ? std::string{} : ids[0];
        // The lambda limits the lock to this lookup: `isLoaded` below takes it again.
        const Proxy to = [&] {
            const std::lock_guard lock(stateMutex_);
            return events_[owner];
        }();
        if (banner) {
            if (m == "load")
                showBanner(owner, "Google", unitId, ids.size() > 1 && ids[1] == "0", report(to, "onLoaded"),
                           reportCode(to, "onFailedToLoad"));
            else if (m == "destroy")
                hideBanners(owner);
            return {};
        }
        const Format format = reward ? RewardAd : InterAd;
        if (m == "load") {
            // Does not wait for the ration: a video refused now stays refused until the game loads
            // again.
            load(owner, format, unitId, report(to, "onLoaded"), reportCode(to, "onFailedToLoad"), {}, false);
        } else if (m == "isLoaded") {
            return isLoaded(owner, format);
        } else if (m == "show") {
            // A null becomes an empty function, which `show` and `close` skip, so an interstitial
            // tells neither a reward nor a failed show.
            show(owner, format, "Google",
                 {report(to, "onOpening"), reward ? report(to, "onEarnedReward") : nullptr,
                  [to](bool) { report(to, "onClosed")(); }, reward ? reportCode(to, "onFailedToShow") : nullptr});
        }
        return {};
    }

    return {};
}

// The other SDK keeps its ads to itself and is asked by unit id.
BridgeValue LocalAds::answerShareit(const BridgeCall& call) {
    // The ads here belong to owner 0, so there is one loaded ad per format. The loads carry no
    // callbacks; the two ready questions tell how they ended.
    const std::string& m = call.method;
    const std::string network = "SHAREit";
    if (m == "loadRewardedAd") {
        load(0, RewardAd, text(call, 0), {}, {});
    } else if (m == "loadInterstitialAd") {
        load(0, InterAd, text(call, 0), {}, {});
    } else if (m == "isRewardedAdReady") {
        return isLoaded(0, RewardAd);
    } else if (m == "isInterstitialAdReady") {
        return isLoaded(0, InterAd);
    } else if (m == "showBanner") {
        showBanner(0, network, text(call, 0), number(call, 1) == 1, {}, {});
    } else if (m == "hiddenBannerAd") {
        hideBanners(0);
    } else if (m == "showRewardedBadgeView") {
        showBadge(0, network, text(call, 1));
    } else if (m == "showInterstitialAd" || m == "showRewardedAd") {
        const bool reward = m == "showRewardedAd";
        const std::string unitId = text(call, 0);
        const Proxy to = proxy(call, 1);
        const std::string source = "local";
        // `earned` arrives as `close` worked it out, so it is false for an interstitial.
        show(0, reward ? RewardAd : InterAd, network,
             {report(to, "onAdImpression", {unitId, source}),
              reward ? report(to, "onAdRewarded", {unitId, source}) : nullptr,
              [to, unitId, source](bool earned) {
                  report(to, "onAdClosed", {unitId, source, earned})();
              },
              [to, unitId](int code) {
                  report(to, "onAdShowFailed", {unitId, code, std::string("no ad")})();
              }});
    }
    return {};
}

}  // namespace platform
