#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Collider2D;
struct Collision2D;
struct ComponentType;
template <class T>
class Type;

/// A piece of behaviour or looks on an object. Its type lists its fields and by-name methods in
/// `static void describe(Type<T>&)`, and is entered in its subsystem's Components.cpp.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    const std::string& name() const { return object_->name(); }
    bool hasTag(std::string_view tag) const { return object_->hasTag(tag); }
    const ComponentType& type() const { return *type_; }

    /// A component of the same object, or of the descendant at `path`; throws when there is none.
    template <class T>
    T& get(std::string_view path = {}) const {
        return object_->get<T>(path);
    }
    /// The descendant at `path`; throws when there is none.
    Object& at(std::string_view path) const { return object_->at(path); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool live() const { return live_; }

    /// Runs `routine` at once up to its first wait. It ends when the object is deactivated or destroyed, not when the
    /// component is disabled. On an inactive object nothing starts.
    void start(Routine routine, std::string_view name = {});
    /// Stops every routine started under `name`; a routine that stops itself runs on to its next wait.
    void stop(std::string_view name);
    void stopAllRoutines();

    /// Calls a by-name method after `seconds` of game time, even if the object is inactive by then.
    void invoke(std::string_view method, float seconds);
    void invokeRepeating(std::string_view method, float seconds, float interval);
    /// The same for an action that needs no name. It is dropped when this component is destroyed.
    void after(float seconds, std::function<void()> action);
    /// Cancels the delayed calls of `method`, or all of them.
    void cancelInvoke(std::string_view method = {});

    /// Runs `action` as the engine runs a hook: an error is logged with this component's place, and the game goes on.
    void guarded(const std::function<void()>& action);

    // Contacts come after the physics step, also to disabled components.
    virtual void onTriggerEnter(Collider2D& /*other*/) {}
    virtual void onTriggerExit(Collider2D& /*other*/) {}
    virtual void onCollisionEnter(const Collision2D& /*collision*/) {}
    virtual void onCollisionExit(const Collision2D& /*collision*/) {}

private:
    friend class Object;
    friend class World;

    /// The start-up hook: once, when the object is first active, with all the scene's objects and fields in place.
    virtual void onAwake() {}
    virtual void onEnable() {}
    /// Once, before the first per-frame hook and after every start-up hook.
    virtual void onStart() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    /// The object's world pose is about to be different. Only take note here: do not read or change poses.
    virtual void onMoved() {}

    // A component that does not override one of these is dropped from that hook's list.
    enum Hook : std::uint8_t { PhysicsStep, Update, Animate, LateUpdate, HookCount };
    virtual void onPhysicsStep() { unused_ |= 1 << PhysicsStep; }
    virtual void onUpdate() { unused_ |= 1 << Update; }
    virtual void onAnimate() { unused_ |= 1 << Animate; }
    virtual void onLateUpdate() { unused_ |= 1 << LateUpdate; }

    void refreshLive();

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint64_t serial_ = 0;
    std::uint8_t unused_ = 0;
    bool enabled_ = true, live_ = false, awake_ = false, started_ = false;
};
