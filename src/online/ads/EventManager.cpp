#include "online/ads/EventManager.h"

#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "engine/Engine.h"
#include "platform/Bridge.h"

namespace adSdk {

namespace {

struct Registered {
    int id;
    EventManager::Listener listener;
};

struct InvokeAbleEvent {
    std::string EventName;
    CustomEventArgs eventArgs;
};

struct DelayAction {
    float delay;
    EventManager::Action action;
    int id;
};

// The bus is used on the game thread only; each queue has a lock of its own.
std::map<std::string, std::vector<Registered>, std::less<>> eventDictionary;
int lastListener = 0;

std::mutex eventsMutex, actionsMutex, delayedMutex;
std::deque<InvokeAbleEvent> invokeAbleEvents;
std::deque<EventManager::Action> actionQueues;
std::vector<DelayAction> delayActionQueues;
int lastDelayed = 0;
constexpr float dueWithin = 1e-4f;

/// Takes out the entries that were there when it began, one by one, and runs each outside the lock. A failing one is
/// dropped, and the rest wait for the next frame.
template <class Entry, class Run>
void drain(std::mutex& mutex, std::deque<Entry>& queue, Run run) {
    std::size_t count = 0;
    {
        const std::lock_guard lock(mutex);
        count = queue.size();
    }
    for (; count > 0; --count) {
        Entry entry;
        {
            const std::lock_guard lock(mutex);
            entry = std::move(queue.front());
            queue.pop_front();
        }
        try {
            run(entry);
        } catch (const std::exception& error) {
            logError(fmt::format("An ad callback failed: {}", error.what()));
            return;
        }
    }
}

}  // namespace

int EventManager::RegisterEvent(const std::string& name, Listener listener) {
    logDebug("注册事件：" + name);
    eventDictionary[name].push_back({++lastListener, std::move(listener)});
    return lastListener;
}

void EventManager::RemoveEvent(const std::string& name, int listener) {
    const auto found = eventDictionary.find(name);
    if (found == eventDictionary.end()) return;
    std::erase_if(found->second, [listener](const Registered& entry) { return entry.id == listener; });
    if (found->second.empty()) eventDictionary.erase(found);
}

void EventManager::FireEvent(const std::string& name, const CustomEventArgs& args) {
    logDebug("触发事件：" + name);
    const auto found = eventDictionary.find(name);
    if (found == eventDictionary.end()) return;
    // A listener may register or remove others.
    const std::vector<Registered> listeners = found->second;
    for (const Registered& entry : listeners) entry.listener(args);
}

void EventManager::FireAsyncEvent(const std::string& name, const CustomEventArgs& args) {
    if (!eventDictionary.contains(name)) return;
    const std::lock_guard lock(eventsMutex);
    invokeAbleEvents.push_back({name, args});
}

void EventManager::QueueRunMainThread(Action action) {
    const std::lock_guard lock(actionsMutex);
    actionQueues.push_back(std::move(action));
}

void EventManager::QueueRunMainThread(Action action, float delay) {
    const std::lock_guard lock(delayedMutex);
    delayActionQueues.push_back({delay, std::move(action), ++lastDelayed});
}

void EventManager::onAwake() { object().keepAcrossScenes(); }

void EventManager::onUpdate() {
    // What the device's side was asked before this frame has been answered, so one run plays as the last did.
    platform::bridge::settle();
    drain(eventsMutex, invokeAbleEvents,
          [](const InvokeAbleEvent& fired) { FireEvent(fired.EventName, fired.eventArgs); });
    drain(actionsMutex, actionQueues, [](const Action& action) { action(); });

    std::vector<DelayAction> snapshot;
    {
        const std::lock_guard lock(delayedMutex);
        if (delayActionQueues.empty()) return;
        // Real frames: the queue runs also while the game is paused.
        for (DelayAction& entry : delayActionQueues) entry.delay -= Time::frameSeconds;
        snapshot = delayActionQueues;
    }
    std::vector<int> ran;
    for (const DelayAction& entry : snapshot) {
        // Sixty frames make a second, whatever the rounding of their sum.
        if (entry.delay > dueWithin) continue;
        ran.push_back(entry.id);
        try {
            entry.action();
        } catch (const std::exception& error) {
            logError(fmt::format("An ad callback failed: {}", error.what()));
        }
    }
    const std::lock_guard lock(delayedMutex);
    std::erase_if(delayActionQueues, [&](const DelayAction& entry) { return std::ranges::count(ran, entry.id) > 0; });
}

}  // namespace adSdk
