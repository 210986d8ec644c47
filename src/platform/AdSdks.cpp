/*
 * Wraps two ad SDKs as typed calls over the bridge's class and method names. In plugin each ad has
 * a bridge object: the constructor registers the callbacks and creates it, and the other methods
 * call it. In shareit there are no such objects, and each Sdk method is a static call on one
 * class. The helpers in front turn std::function handlers into ones that take BridgeArgs, with
 * defaults for missing arguments.
 */
#include "platform/AdSdks.h"

namespace platform {

namespace {

using Proxy = std::shared_ptr<CallbackProxy>;
using Handlers = std::map<std::string, CallbackProxy::Handler, std::less<>>;

// An empty function gives an empty handler; wrapped, it would throw std::bad_function_call when
// the event came. The event's arguments are dropped.
CallbackProxy::Handler plain(std::function<void()> handler) {
    if (!handler) return {};
    return [handler = std::move(handler)](const BridgeArgs&) { handler(); };
}

// Only the first argument is read: arguments of 3 and a text give code 3, and none at all give 0.
CallbackProxy::Handler withCode(std::function<void(int)> handler) {
    if (!handler) return {};
    return [handler = std::move(handler)](const BridgeArgs& args) { handler(args.empty() ? 0 : as<int>(args[0])); };
}

// A missing argument reads as empty text, so a report with two arguments gives an empty string for
// index 2.
std::string textAt(const BridgeArgs& args, std::size_t index) {
    return index < args.size() ? as<std::string>(args[index]) : std::string{};
}

std::shared_ptr<BridgeObject> objectFrom(const BridgeValue& value) { return as<std::shared_ptr<BridgeObject>>(value); }

// On a null object nothing is called and the result is an empty BridgeValue, which the isLoaded
// methods then pass to as<bool>.
BridgeValue callOn(const std::shared_ptr<BridgeObject>& object, std::string_view method) {
    return object ? object->call(method) : BridgeValue{};
}

constexpr const char* game = "sdk.ShareitGame";

// An event gets a map entry only if its function is set, unlike the plugin's proxies, where an
// unset event keeps its name with an empty handler. The entries hold copies of the functions, so
// the listener may go once the proxy is made.
Proxy listenerProxy(const shareit::ShowListener& listener) {
    using Args = const BridgeArgs&;
    Handlers handlers;
    if (listener.showFailed)
        handlers["onAdShowFailed"] = [f = listener.showFailed](Args a) {
            // Unit id, code and message, in that order. A report with the unit id alone gives code
            // 0 and an empty message.
            f(textAt(a, 0), a.size() > 1 ? as<int>(a[1]) : 0, textAt(a, 2));
        };
    // This helper runs only inside listenerProxy, so it may hold handlers by reference. The lambda
    // it stores runs later and therefore copies handler.
    const auto withSource = [&](const char* method, const auto& handler) {
        if (handler) handlers[method] = [handler](Args a) { handler(textAt(a, 0), textAt(a, 1)); };
    };
    withSource("onAdImpression", listener.impression);
    withSource("onAdClicked", listener.clicked);
    withSource("onAdRewarded", listener.rewarded);
    if (listener.closed)
        handlers["onAdClosed"] = [f = listener.closed](Args a) {
            // The size is checked first, so a report with two arguments counts as no reward and
            // a[2] is not read past the end.
            f(textAt(a, 0), textAt(a, 1), a.size() > 2 && as<bool>(a[2]));
        };
    return std::make_shared<CallbackProxy>("sdk.AdShowListener", std::move(handlers));
}

}  // namespace

namespace plugin {

// done runs when the listener hears onInitialized; an empty one leaves an empty handler under that
// name.
void initialize(std::function<void()> done) {
    bridge::callStatic("plugin.MobileAds", "initialize",
                       {std::make_shared<CallbackProxy>("plugin.InitializationListener",
                                                        Handlers{{"onInitialized", plain(std::move(done))}})});
}

// The events are copied into the proxy and handed over at creation, so the caller's struct may go
// afterwards. Creating the ad does not call load, which is left to the caller.
RewardedAd::RewardedAd(const std::string& unitId, const RewardedAdEvents& events) {
    auto proxy = std::make_shared<CallbackProxy>("plugin.RewardedAdEvents",
                                                 Handlers{{"onLoaded", plain(events.loaded)},
                                                          {"onFailedToLoad", withCode(events.failedToLoad)},
                                                          {"onOpening", plain(events.opening)},
                                                          {"onFailedToShow", withCode(events.failedToShow)},
                                                          {"onEarnedReward", plain(events.earnedReward)},
                                                          {"onClosed", plain(events.closed)}});
    // If objectFrom gives a null pointer, callOn turns load and show into calls that do nothing.
    ad_ = objectFrom(bridge::callStatic("plugin.RewardedAd", "create", {unitId, std::move(proxy)}));
}

void RewardedAd::load() { callOn(ad_, "load"); }
bool RewardedAd::isLoaded() const { return as<bool>(callOn(ad_, "isLoaded")); }
void RewardedAd::show() { callOn(ad_, "show"); }

// The field opened is bound to onOpening, the name the reward video uses too. There is no
// failed-to-show event in this set.
InterstitialAd::InterstitialAd(const std::string& unitId, const InterstitialEvents& events) {
    auto proxy = std::make_shared<CallbackProxy>("plugin.InterstitialEvents",
                                                 Handlers{{"onLoaded", plain(events.loaded)},
                                                          {"onFailedToLoad", withCode(events.failedToLoad)},
                                                          {"onOpening", plain(events.opened)},
                                                          {"onClosed", plain(events.closed)},
                                                          {"onLeavingApplication", plain(events.leavingApplication)}});
    ad_ = objectFrom(bridge::callStatic("plugin.InterstitialAd", "create", {unitId, std::move(proxy)}));
}

void InterstitialAd::load() { callOn(ad_, "load"); }
bool InterstitialAd::isLoaded() const { return as<bool>(callOn(ad_, "isLoaded")); }
void InterstitialAd::show() { callOn(ad_, "show"); }
// Only tells the bridge object; ad_ keeps its reference until this wrapper goes or is assigned
// anew.
void InterstitialAd::destroy() { callOn(ad_, "destroy"); }

// Top is sent as 0 and Bottom as 1, whereas shareit's showBanner counts 1 and 2. The null Proxy{}
// fills the listener's place, so no banner event comes back through here.
BannerView::BannerView(const std::string& unitId, Position position) {
    view_ = objectFrom(
        bridge::callStatic("plugin.BannerView", "create", {unitId, position == Position::Top ? 0 : 1, Proxy{}}));
}

void BannerView::load() { callOn(view_, "load"); }
void BannerView::destroy() { callOn(view_, "destroy"); }

}  // namespace plugin

namespace shareit {

void Sdk::setEnv(const std::string& environment) { bridge::callStatic(game, "setEnv", {environment}); }
void Sdk::requestStoragePermissions() { bridge::callStatic(game, "requestStoragePermissions"); }
void Sdk::loadRewardedAd(const std::string& unitId) { bridge::callStatic(game, "loadRewardedAd", {unitId}); }
void Sdk::loadInterstitialAd(const std::string& unitId) { bridge::callStatic(game, "loadInterstitialAd", {unitId}); }
void Sdk::preloadBannerAd(const std::string& unitId) { bridge::callStatic(game, "preloadBannerAd", {unitId}); }

// The group goes before the placement. Both are strings, so the compiler does not notice a swap.
bool Sdk::isRewardedAdReady(const std::string& unitId, const std::string& group, const std::string& placement) {
    return as<bool>(bridge::callStatic(game, "isRewardedAdReady", {unitId, group, placement}));
}

bool Sdk::isInterstitialAdReady(const std::string& unitId, const std::string& placement) {
    return as<bool>(bridge::callStatic(game, "isInterstitialAdReady", {unitId, placement}));
}

// The number is passed on unchanged, so the caller has to turn its own position into 1 or 2 first.
void Sdk::showBanner(const std::string& unitId, int position) {
    bridge::callStatic(game, "showBanner", {unitId, position});
}
void Sdk::hiddenBannerAd() { bridge::callStatic(game, "hiddenBannerAd"); }

// The listener becomes a proxy for this one showing, so each call can bring different handlers.
void Sdk::showInterstitialAd(const std::string& unitId, const ShowListener& listener) {
    bridge::callStatic(game, "showInterstitialAd", {unitId, listenerProxy(listener)});
}

// Uses the same listener class as the interstitial; whether the player earned the reward comes as
// the last argument of closed.
void Sdk::showRewardedAd(const std::string& unitId, const ShowListener& listener) {
    bridge::callStatic(game, "showRewardedAd", {unitId, listenerProxy(listener)});
}

void Sdk::showRewardedBadgeView(const std::string& group, const std::string& placement) {
    bridge::callStatic(game, "showRewardedBadgeView", {group, placement});
}

// The values may be empty: ShareItADHelper sends the placement's name as the id and an empty map.
void Sdk::onEvent(const std::string& eventId, const BridgeMap& values) {
    bridge::callStatic(game, "onEvent", {eventId, values});
}

void Sdk::gameLevelStart(const std::string& level) { bridge::callStatic(game, "gameLevelStart", {level}); }
void Sdk::gameLevelEnd(const std::string& level) { bridge::callStatic(game, "gameLevelEnd", {level}); }

// Built once, on the first call, even when several threads arrive together. It lasts until the
// program ends, so ShareItADHelper can keep its address. Sdk has no fields and so carries no state
// from one call to the next.
Sdk& sdk() {
    static Sdk one;
    return one;
}

}  // namespace shareit

}  // namespace platform
