/*
 * Holds what the ad adapters share: the stored ids and switches, the bridge plumbing, and the
 * rules for answers that come from foreign threads. A device callback enters through a handler
 * made by on, onCode, onCodeText or onFlag, which checks the lifeline and unpacks the arguments. A
 * reward goes on through RewardReport, which queues the caller's callback for the game thread.
 */
#include "online/ads/IAdHelper.h"

#include <algorithm>
#include <iterator>

#include "online/ads/AdUtils.h"
#include "online/ads/EventManager.h"

RewardReport::RewardReport(std::function<void(bool)> callback) : state_(std::make_shared<State>()) {
    state_->callback = std::move(callback);
}

void RewardReport::operator()(bool earned) const {
    // The exchange lets exactly one caller through, even when two threads report together. The
    // first answer counts: after a false, a later true is ignored.
    if (!state_ || state_->told.exchange(true)) return;
    // The queued action keeps the state alive by itself, so the report may be replaced or
    // destroyed before the next frame.
    adSdk::EventManager::QueueRunMainThread([state = state_, earned] {
        if (state->callback) state->callback(earned);
    });
}

void Lifeline::end() {
    // Waits for a guarded callback running on another thread; from inside a callback on the same
    // thread it passes at once. Ending twice changes nothing, which matters as both onDestroy and
    // the destructor do it.
    const std::lock_guard lock(state_->mutex);
    state_->alive = false;
}

void IAdHelper::InitHelper(const std::string& appid, const std::string& banner, const std::string& reward,
                           const std::string& inter, bool testMode, bool debugMode) {
    appId = appid;
    bannerId = banner;
    rewardId = reward;
    interId = inter;
    test = testMode;
    debug = debugMode;
    hasInitialized = true;
}

void IAdHelper::toast(const std::string& text) const {
    if (toastsOn()) adSdk::AdUtils::MakeToast(text);
}

void BridgeAdHelper::connect(std::string_view className, platform::BridgeArgs args) {
    // The activity must stay first, because GetInstance takes it ahead of the adapter's own
    // arguments.
    platform::BridgeArgs withActivity{platform::bridge::currentActivity()};
    std::ranges::move(args, std::back_inserter(withActivity));
    bridgeObject = platform::as<std::shared_ptr<platform::BridgeObject>>(
        platform::bridge::callStatic(className, "GetInstance", std::move(withActivity)));
}

platform::BridgeValue BridgeAdHelper::call(std::string_view method, platform::BridgeArgs args) const {
    // Before connect, or when it got no object, this is a quiet no-op with an empty result.
    return bridgeObject ? bridgeObject->call(method, std::move(args)) : platform::BridgeValue{};
}

BridgeAdHelper::Proxy BridgeAdHelper::proxy(std::string interfaceName, Handlers handlers) {
    return std::make_shared<platform::CallbackProxy>(std::move(interfaceName), std::move(handlers));
}

BridgeAdHelper::Handler BridgeAdHelper::on(std::function<void()> handler) const {
    return life.guard<const platform::BridgeArgs&>(
        [handler = std::move(handler)](const platform::BridgeArgs&) { handler(); });
}

BridgeAdHelper::Handler BridgeAdHelper::onCode(std::function<void(int)> handler) const {
    return life.guard<const platform::BridgeArgs&>([handler = std::move(handler)](const platform::BridgeArgs& args) {
        // A callback without arguments is passed on as code 0.
        handler(args.empty() ? 0 : platform::as<int>(args[0]));
    });
}

BridgeAdHelper::Handler BridgeAdHelper::onCodeText(
    std::function<void(const std::string&, const std::string&)> handler) const {
    return life.guard<const platform::BridgeArgs&>([handler = std::move(handler)](const platform::BridgeArgs& args) {
        // Missing arguments become empty texts, so a callback with only a code still reaches the
        // handler, with an empty message.
        const auto textAt = [&](std::size_t i) { return i < args.size() ? platform::as<std::string>(args[i]) : ""; };
        handler(textAt(0), textAt(1));
    });
}

BridgeAdHelper::Handler BridgeAdHelper::onFlag(std::function<void(bool)> handler) const {
    return life.guard<const platform::BridgeArgs&>([handler = std::move(handler)](const platform::BridgeArgs& args) {
        // A missing flag counts as false.
        handler(!args.empty() && platform::as<bool>(args[0]));
    });
}
