#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

/// Objects by name or by tag, each list in scene order.
class ObjectIndex {
public:
    void add(const std::string& key, Object& object);
    void remove(const std::string& key, const Object& object);
    const std::vector<Object*>& find(std::string_view key) const;

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    std::unordered_map<std::string, std::vector<Object*>, Hash, std::equal_to<>> lists_;
};

/// Owns the objects and calls their components' hooks.
class World {
public:
    /// The object sleeps until `Object::refreshActive`.
    Object& make(std::string name, Object* parent);
    std::uint64_t nextSerial() { return ++serial_; }
    /// The children of `parent`, or the roots.
    std::vector<Object*>& childrenOf(Object* parent) { return parent ? parent->children_ : roots; }

    void noteAwake(Component& component) { newcomers_.emplace_back(component); }
    void noteUnstarted(Component& component) { unstarted_.emplace_back(component); }
    /// Marks the object for `deactivateDoomed` once the game time has come.
    void doom(Object& object, double gameSeconds) { doomed_.push_back({object, gameSeconds}); }
    void doomScene(bool keptObjectsToo);

    void runStartHooks();
    void runPhysicsStepHooks() { run(Component::PhysicsStep, &Component::onPhysicsStep); }
    void runUpdateHooks() { run(Component::Update, &Component::onUpdate); }
    void runAnimateHooks() { run(Component::Animate, &Component::onAnimate); }
    void runLateHooks() { run(Component::LateUpdate, &Component::onLateUpdate); }
    void tellPaused(bool paused);
    void tellQuit();

    // Destruction has two steps, so that routines can be freed between them while their owners still exist.
    void deactivateDoomed(double gameSeconds);
    void freeDoomed();

    std::vector<Object*> roots;
    ObjectIndex byName, byTag;

private:
    struct Doomed {
        Ref<Object> object;
        double at;
    };

    void run(Component::Hook hook, void (Component::*call)());
    void admitNewcomers();
    void tellAll(const std::function<void(Component&)>& tell);
    void release(Object& object);

    std::unordered_map<const Object*, std::unique_ptr<Object>> objects_;
    std::array<std::vector<Component*>, Component::HookCount> hooks_;
    std::vector<Ref<Component>> newcomers_, unstarted_;
    std::vector<Doomed> doomed_;
    std::vector<Ref<Object>> dying_;
    std::uint64_t serial_ = 0;
};
