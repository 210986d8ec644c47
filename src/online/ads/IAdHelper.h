#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "online/ads/AdTypes.h"
#include "platform/Bridge.h"

/// Reports a reward to whoever asked for it: on the game thread, and once, however often the network says it.
class RewardReport {
public:
    RewardReport() = default;
    explicit RewardReport(std::function<void(bool)> callback);

    /// From any thread.
    void operator()(bool earned) const;
    explicit operator bool() const { return state_ != nullptr; }

private:
    struct State {
        std::function<void(bool)> callback;
        std::atomic<bool> told = false;
    };
    std::shared_ptr<State> state_;
};

/// Lets what a network calls back, from its own threads or through the game thread's queue, reach an adapter only
/// while the adapter lives. Ending it waits for a callback that is running.
class Lifeline {
public:
    template <class... Args>
    std::function<void(Args...)> guard(std::type_identity_t<std::function<void(Args...)>> action) const {
        return [state = state_, action = std::move(action)](Args... args) {
            const std::lock_guard lock(state->mutex);
            if (state->alive) action(args...);
        };
    }
    std::function<void()> guard(std::function<void()> action) const { return guard<>(std::move(action)); }
    void end();

private:
    struct State {
        // A callback may start another one on its own thread.
        std::recursive_mutex mutex;
        bool alive = true;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// The adapter of one ad network. The ad manager calls these on the game thread; the networks answer on theirs.
class IAdHelper : public Component {
public:
    ~IAdHelper() override { life.end(); }

    /// Stores the ids and the switches. Every adapter does this first.
    virtual void InitHelper(const std::string& appid, const std::string& bannerId, const std::string& rewardId,
                            const std::string& interId, bool test, bool debug);
    virtual void requestShowBannerAd(SubScenePortal subScenePortal, BannerAdPosition adPosition, int margin) = 0;
    virtual void requestHideBanner() = 0;
    virtual void requestShowInterAd(SubScenePortal subScenePortal) = 0;
    /// The callback hears at most once, on the game thread.
    virtual void requestShowRewardAd(SubScenePortal subScenePortal, std::function<void(bool)> callback) = 0;
    virtual bool isRewardAdReady(SubScenePortal subScenePortal, SummaryScenePortal scenePortal) = 0;
    virtual void showRewardedBadgeView(SummaryScenePortal summary, SubScenePortal subScenePortal) = 0;
    virtual void levelStart(const std::string& /*level*/) {}
    virtual void levelEnd(const std::string& /*level*/) {}
    virtual bool isInterReady() { return false; }

    bool HasInitialized() const { return hasInitialized; }
    /// Whether the network's requests are built. The placeholders' are not.
    virtual bool works() const { return true; }

protected:
    /// What the network calls back runs only while the adapter is there.
    void onDestroy() override { life.end(); }

    /// A debug toast, when the network's toasts are on.
    void toast(const std::string& text) const;
    virtual bool toastsOn() const { return debug; }

    std::string appId, rewardId, bannerId, interId;
    bool test = false, debug = false, hasInitialized = false;
    Lifeline life;
};

/// An adapter that talks to its network's classes on the device, which answer through callback proxies.
class BridgeAdHelper : public IAdHelper {
protected:
    using Handler = platform::CallbackProxy::Handler;
    using Handlers = std::map<std::string, Handler, std::less<>>;
    using Proxy = std::shared_ptr<platform::CallbackProxy>;

    /// The network's object, from the class-wide `GetInstance` of `className` with the activity and then `args`.
    void connect(std::string_view className, platform::BridgeArgs args = {});
    /// A method of the network's object.
    platform::BridgeValue call(std::string_view method, platform::BridgeArgs args = {}) const;
    static Proxy proxy(std::string interfaceName, Handlers handlers);

    // Handlers for callbacks with no arguments, an int code, a text code and a message, or a flag. They do nothing
    // once the adapter has gone.
    Handler on(std::function<void()> handler) const;
    Handler onCode(std::function<void(int code)> handler) const;
    Handler onCodeText(std::function<void(const std::string& code, const std::string& message)> handler) const;
    Handler onFlag(std::function<void(bool flag)> handler) const;

    std::shared_ptr<platform::BridgeObject> bridgeObject;
};
