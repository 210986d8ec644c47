#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace adSdk {

struct CustomEventArgs {
    /// The object that fired the event, if any.
    Ref<Object> target{};
    /// The ad events carry a placement.
    int IntArg = 0;
    float floatArg = 0;
    bool boolArg = false;
};

/// The ad layer's small bus of named events, and its way back onto the game thread: what the networks report from
/// their own threads is queued here and runs in the next frame. One component, kept across scenes, runs the queues.
class EventManager : public Component {
public:
    using Listener = std::function<void(const CustomEventArgs&)>;
    using Action = std::function<void()>;

    /// Listeners are told in the order they were added; one added twice is told twice. The returned number removes it.
    static int RegisterEvent(const std::string& name, Listener listener);
    static void RemoveEvent(const std::string& name, int listener);
    /// Tells the listeners at once; a name that nobody registered does nothing.
    static void FireEvent(const std::string& name, const CustomEventArgs& args);
    /// The same in the next frame, if the name is registered now.
    static void FireAsyncEvent(const std::string& name, const CustomEventArgs& args);

    /// From any thread: runs the action in the next frame.
    static void QueueRunMainThread(Action action);
    /// From any thread: runs the action in the first frame by which `delay` seconds of frames have passed.
    static void QueueRunMainThread(Action action, float delay);

private:
    void onAwake() override;
    void onUpdate() override;
};

}  // namespace adSdk
