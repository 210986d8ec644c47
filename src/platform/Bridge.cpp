/*
 * Passes calls by class and method name to the installed side and hands back its answer. Object
 * calls, field reads and static calls all go through `send`, which lets the watcher hear a call
 * first. The mutex guards the side and the watcher, which may be replaced while other threads
 * call.
 */
#include "platform/Bridge.h"

#include <atomic>
#include <mutex>

namespace platform {

namespace {

std::mutex sideMutex;
std::shared_ptr<BridgeSide> installed;
std::function<void(const BridgeCall&)> watcher;
std::atomic<int> serials = 0;

BridgeValue send(const BridgeCall& call, const std::shared_ptr<BridgeObject>& self) {
    std::shared_ptr<BridgeSide> far;
    std::function<void(const BridgeCall&)> watching;
    {
        // Both are copied and the lock is released before they are called, since either may use
        // the bridge again and the mutex is not recursive. The copied pointer also keeps the side
        // alive if another is installed meanwhile.
        const std::lock_guard lock(sideMutex);
        far = installed;
        watching = watcher;
    }
    if (watching) watching(call);
    return far ? far->answer(call, self) : BridgeValue{};
}

}  // namespace

void CallbackProxy::invoke(std::string_view method, const BridgeArgs& args) const {
    if (const auto found = handlers_.find(method); found != handlers_.end() && found->second) found->second(args);
}

// The object must be owned by a shared_ptr, as `makeObject` gives it, or shared_from_this throws.
BridgeValue BridgeObject::call(std::string_view method, BridgeArgs args) {
    return send({className_, std::string(method), std::move(args), serial_}, shared_from_this());
}

BridgeValue BridgeObject::field(std::string_view name) {
    return send({className_, "." + std::string(name), {}, serial_}, shared_from_this());
}

namespace bridge {

void install(std::shared_ptr<BridgeSide> side) {
    const std::lock_guard lock(sideMutex);
    installed = std::move(side);
}

std::shared_ptr<BridgeSide> side() {
    const std::lock_guard lock(sideMutex);
    return installed;
}

BridgeValue callStatic(std::string_view className, std::string_view method, BridgeArgs args) {
    return send({std::string(className), std::string(method), std::move(args)}, nullptr);
}

std::shared_ptr<BridgeObject> create(std::string_view className) {
    return as<std::shared_ptr<BridgeObject>>(callStatic(className, "<new>"));
}

std::shared_ptr<BridgeObject> currentActivity() {
    return as<std::shared_ptr<BridgeObject>>(callStatic("player.GamePlayer", ".currentActivity"));
}

std::shared_ptr<BridgeObject> makeObject(std::string className) {
    // Serials count from 1, so that 0 stays free for static calls.
    return std::make_shared<BridgeObject>(std::move(className), ++serials);
}

void settle() {
    if (const auto far = side()) far->settle();
}

void watch(std::function<void(const BridgeCall&)> hears) {
    const std::lock_guard lock(sideMutex);
    watcher = std::move(hears);
}

}  // namespace bridge

}  // namespace platform
