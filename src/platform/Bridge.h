#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class BridgeObject;
class CallbackProxy;

/// Pairs of texts, in their order.
using BridgeMap = std::vector<std::pair<std::string, std::string>>;
/// What crosses to the device's side and back: nothing, a flag, a number, a text, an object of that side, a callback of
/// ours, or a table of texts.
using BridgeValue = std::variant<std::monostate, bool, int, float, std::string, std::shared_ptr<BridgeObject>,
                                 std::shared_ptr<CallbackProxy>, BridgeMap>;
using BridgeArgs = std::vector<BridgeValue>;

/// Implements one named callback interface of the device's side with handlers of ours, any of which may be missing.
/// The device's side calls it from threads of its own.
class CallbackProxy {
public:
    using Handler = std::function<void(const BridgeArgs&)>;

    CallbackProxy(std::string interfaceName, std::map<std::string, Handler, std::less<>> handlers)
        : interfaceName_(std::move(interfaceName)), handlers_(std::move(handlers)) {}

    /// Runs the method's handler, or nothing when there is none.
    void invoke(std::string_view method, const BridgeArgs& args = {}) const;
    const std::string& interfaceName() const { return interfaceName_; }

private:
    std::string interfaceName_;
    std::map<std::string, Handler, std::less<>> handlers_;
};

/// An object of the device's side, reached by the names of its methods and fields.
class BridgeObject : public std::enable_shared_from_this<BridgeObject> {
public:
    BridgeObject(std::string className, int serial) : className_(std::move(className)), serial_(serial) {}

    BridgeValue call(std::string_view method, BridgeArgs args = {});
    BridgeValue field(std::string_view name);

    const std::string& className() const { return className_; }
    /// Tells apart the objects of one class.
    int serial() const { return serial_; }

private:
    std::string className_;
    int serial_;
};

/// One call that crossed: to a class-wide method when `object` is 0, else to the object with that serial.
struct BridgeCall {
    std::string className, method;
    BridgeArgs args;
    int object = 0;
};

/// What answers on the device's side. Its `answer` runs on the caller's thread; the callbacks it calls back later run
/// on threads of its own.
class BridgeSide {
public:
    virtual ~BridgeSide() = default;
    /// A method name that begins with '.' reads a field.
    virtual BridgeValue answer(const BridgeCall& call, const std::shared_ptr<BridgeObject>& self) = 0;
    /// Returns once everything that the calls so far set going has been answered.
    virtual void settle() {}
};

/// The way from the game to the device's side. With no side, every call answers nothing.
namespace bridge {

void install(std::shared_ptr<BridgeSide> side);
std::shared_ptr<BridgeSide> side();

BridgeValue callStatic(std::string_view className, std::string_view method, BridgeArgs args = {});
/// A new object of a class of that side, such as a table.
std::shared_ptr<BridgeObject> create(std::string_view className);
/// The activity that the game runs in.
std::shared_ptr<BridgeObject> currentActivity();
/// For the side: a new object of a class that it answers for.
std::shared_ptr<BridgeObject> makeObject(std::string className);

/// Waits until the side has answered what it was asked, so that what it calls back is there before the next frame.
void settle();

/// Hears every call that crosses, on the caller's thread, before the side answers it. Empty stops.
void watch(std::function<void(const BridgeCall&)> watcher);

}  // namespace bridge

/// The value as a type, or `fallback` when it holds another.
template <class T>
T as(const BridgeValue& value, T fallback = {}) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    return fallback;
}

}  // namespace platform
