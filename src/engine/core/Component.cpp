/*
 * Drives a component's hooks from its enabled flag and its object's active state, and ties
 * routines and delayed calls to their owner. Changes of state meet in refreshLive(), which
 * compares the wanted state with live_ and runs a hook only on a difference.
 */
#include "engine/core/Component.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

namespace {

Scheduler& scheduler() { return Runtime::current().scheduler; }

}  // namespace

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (awake_) refreshLive();
}

void Component::refreshLive() {
    World& world = Runtime::current().world;
    if (object_->active() && !awake_) {
        // Set before the hook, so that a setEnabled() inside onAwake() comes back here without
        // waking twice. `live` is worked out afterwards and sees what the hook changed. A disabled
        // component is woken too.
        awake_ = true;
        world.noteAwake(*this);
        guarded([this] { onAwake(); });
    }
    const bool live = enabled_ && object_->active();
    if (live == live_) return;
    live_ = live;
    if (live && !started_) world.noteUnstarted(*this);
    guarded([this, live] { live ? onEnable() : onDisable(); });
}

void Component::guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        logError(
            fmt::format("scene \"{}\", {} on \"{}\": {}", Scenes::name(), type_->name, object_->path(), error.what()));
    }
}

void Component::start(Routine routine, std::string_view name) {
    if (object_->active()) scheduler().start(*this, std::move(routine), name);
}

void Component::stop(std::string_view name) {
    scheduler().stop([&](const Task& task) { return task.owner == this && task.name == name; });
}

void Component::stopAllRoutines() {
    scheduler().stop([this](const Task& task) { return task.owner == this; });
}

// An interval of 0 stands for a single call; after() relies on the same.
void Component::invoke(std::string_view method, float seconds) { invokeRepeating(method, seconds, 0); }

void Component::invokeRepeating(std::string_view method, float seconds, float interval) {
    // Looked up now, so that a wrong name throws at the caller and not when the delay is over.
    const ComponentType::Method* call = type_->findMethod(method);
    if (!call) throw Error(fmt::format("{} has no method \"{}\"", type_->name, method));
    scheduler().delay(*this, method, seconds, interval, [this, call] { (*call)(*this, {}); });
}

void Component::after(float seconds, std::function<void()> action) {
    scheduler().delay(*this, {}, seconds, 0, std::move(action));
}

void Component::cancelInvoke(std::string_view method) { scheduler().cancel(*this, method); }
