#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Component;
struct ComponentType;

/// The argument of a call by name.
using Argument = std::variant<std::monostate, int, float, std::string>;

/// A named node of the scene with a pose and components. Functions that return a pointer give null when they find
/// nothing; those that return a reference throw.
class Object : public Tracked {
public:
    /// A new, empty, active object.
    static Object& create(std::string name, Object* parent = nullptr);
    ~Object();

    /// The object and its descendants go at the end of the frame, or after `seconds` of game time.
    void destroy(float seconds = 0);
    /// Its topmost ancestor, and so this object, survives scene loads.
    void keepAcrossScenes();

    const std::string& name() const { return name_; }
    void setName(std::string name);
    std::string path() const;
    const std::string& tag() const { return tag_; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    void setTag(std::string tag);
    Layer layer() const { return layer_; }
    /// Of this object alone, not of its children.
    void setLayer(std::string_view name);
    /// Grows with each object made, so it follows the scene file.
    std::uint64_t serial() const { return serial_; }

    bool activeSelf() const { return activeSelf_; }
    /// This object and all its ancestors are active.
    bool active() const { return active_; }
    void setActive(bool active);

    Object* parent() const { return parent_; }
    /// The ancestor `levels` up: the parent by default.
    Object& up(int levels = 1) const;
    /// Keeps the world pose. Null makes it a root.
    void setParent(Object* parent);
    const std::vector<Object*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const;
    /// The descendant at a path of exact names joined by "/", inactive ones included; ".." is the parent, "" this
    /// object.
    Object* find(std::string_view path) const;
    Object& at(std::string_view path) const;
    /// Like find, but the path may begin at any depth below this object.
    Object* findBelow(std::string_view path) const;
    /// Whether its own path ends in `path`; one that begins with "/" must reach up to a root.
    bool pathEndsIn(std::string_view path) const;
    bool isWithin(const Object& ancestor) const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);

    const Mat4& worldMatrix() const;
    Vec3 position() const { return worldMatrix()[3]; }
    Quat rotation() const;
    /// The product of the local scales down to this object.
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    /// Keeps z.
    void setXY(Vec2 position) { setPosition({position, this->position().z}); }
    void setX(float x) { setXY({x, position().y}); }
    void setY(float y) { setXY({position().x, y}); }
    void translate(Vec3 worldOffset) { setPosition(position() + worldOffset); }
    void setRotation(Quat rotation);
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first component of type T on this object, or on the descendant at `path`.
    template <class T>
    T& get(std::string_view path = {}) const {
        const Object& holder = at(path);
        if (T* found = holder.tryGet<T>()) return *found;
        holder.throwMissing(typeid(T));
    }
    template <class T>
    T* tryGet() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> all;
        collect(all, false);
        return all;
    }
    /// Those of this object and all its descendants, inactive ones included, in scene order.
    template <class T>
    std::vector<T*> getAllBelow() const {
        std::vector<T*> all;
        collect(all, true);
        return all;
    }
    /// That of this object or of its nearest ancestor that has one.
    template <class T>
    T* tryGetAbove() const {
        if (T* found = tryGet<T>()) return found;
        return parent_ ? parent_->tryGetAbove<T>() : nullptr;
    }
    /// Adds a component of a registered type, which wakes at once if the object is active.
    template <class T>
    T& add() {
        return static_cast<T&>(add(typeid(T)));
    }

    /// Calls the by-name method on each of this object's components that has it, and says whether any had.
    /// An inactive object receives nothing.
    bool send(std::string_view method, const Argument& argument = {});

private:
    friend class World;
    friend class SceneBuilder;

    Object() = default;

    template <class T>
    void collect(std::vector<T*>& all, bool below) const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        if (below)
            for (const Object* child : children_) child->collect(all, true);
    }
    [[noreturn]] void throwMissing(const std::type_info& type) const;
    Component& add(const std::type_info& type);
    Component& attach(const ComponentType& type);
    void markMoved();
    void refreshActive();
    void spreadActive(std::vector<Component*>& affected);
    static void refreshAll(const std::vector<Component*>& components);

    std::string name_, tag_;
    Layer layer_ = 0;
    std::uint64_t serial_ = 0;
    bool activeSelf_ = true, active_ = false, kept_ = false;
    mutable bool moved_ = true;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{0}, localScale_{1};
    Quat localRotation_{1, 0, 0, 0};
    mutable Mat4 worldMatrix_{1};
};

// Scene-wide searches see active objects only, and give the first in scene order. A path may begin at any depth.
Object* findObject(std::string_view path);
Object& sceneObject(std::string_view path);
Object* findTagged(std::string_view tag);
Object& taggedObject(std::string_view tag);
/// The objects without a parent, inactive ones included.
const std::vector<Object*>& rootObjects();

template <class T>
std::vector<T*> findComponents() {
    std::vector<T*> all;
    for (const Object* root : rootObjects())
        for (T* found : root->getAllBelow<T>())
            if (found->object().active()) all.push_back(found);
    return all;
}

template <class T>
T* findComponent() {
    const auto all = findComponents<T>();
    return all.empty() ? nullptr : all.front();
}

/// For a class-wide `Instance()`: `stored`, looked up by type first when it is empty.
template <class T>
Ref<T> storedOrFound(Ref<T>& stored) {
    if (!stored) stored = findComponent<T>();
    return stored;
}
