/*
 * Keeps the tree of objects with their names, active state and poses, and finds objects by path or
 * tag. Changes to a branch are spread first and acted on later: refreshActive() sets all flags
 * before it runs hooks, and the pose setters only mark the branch, whose matrices worldMatrix()
 * rebuilds on the next read. Names and tags are also held in indexes of the World, which the
 * global lookups search, so the setters keep both in step.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <glm/matrix.hpp>

#include "engine/Runtime.h"
#include "engine/core/Log.h"

namespace {

World& world() { return Runtime::current().world; }

std::string readableName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free. It gives null on failure,
    // and then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

/// Takes the first name off a path.
std::string_view takeName(std::string_view& path) {
    // "a/b/c" yields "a" and leaves "b/c". Without a slash the path is left empty, which is what
    // ends the recursion in find().
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    return name;
}

/// Popups are hidden by scaling them to nothing; what is divided by such a scale keeps its value.
Vec3 invertible(Vec3 scale) {
    return {scale.x == 0 ? 1 : scale.x, scale.y == 0 ? 1 : scale.y, scale.z == 0 ? 1 : scale.z};
}

}  // namespace

void throwEmptyRef(const std::type_info& pointerType) {
    throw Error(fmt::format("an empty reference ({}) was used", readableName(pointerType)));
}

Object& Object::create(std::string name, Object* parent) {
    Object& object = world().make(std::move(name), parent);
    object.refreshActive();
    return object;
}

Object::~Object() = default;

// The delay counts in game time, so it stretches with the clock's scale and stands still at scale
// 0.
void Object::destroy(float seconds) { world().doom(*this, Runtime::current().clock.gameSeconds + seconds); }

void Object::keepAcrossScenes() {
    // The mark ends up on the root of the tree, whichever object in it was asked.
    if (parent_)
        parent_->keepAcrossScenes();
    else
        kept_ = true;
}

void Object::setName(std::string name) {
    // The index is keyed by the name, so the entry has to go while name_ is still the old one.
    // setTag() follows the same order.
    world().byName.remove(name_, *this);
    name_ = std::move(name);
    world().byName.add(name_, *this);
}

void Object::setTag(std::string tag) {
    world().byTag.remove(tag_, *this);
    tag_ = std::move(tag);
    world().byTag.add(tag_, *this);
}

void Object::setLayer(std::string_view name) {
    layer_ = layerNamed(name);
    // Colliders look at their layer again when they are told of a move.
    for (const auto& component : components_) component->onMoved();
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void Object::setActive(bool active) {
    activeSelf_ = active;
    refreshActive();
}

void Object::refreshActive() {
    // The flags of the whole branch change before any hook runs, so each hook finds the others' objects.
    std::vector<Component*> affected;
    spreadActive(affected);
    // Routines of inactive objects are stopped before any onDisable() runs.
    if (!active_ && !affected.empty())
        Runtime::current().scheduler.stop([](const Task& task) { return !task.owner->object().active(); });
    refreshAll(affected);
}

void Object::refreshAll(const std::vector<Component*>& components) {
    for (Component* component : components) component->refreshLive();
}

void Object::spreadActive(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    // The effective state is the same, so nothing below can change either. Switching on the parent
    // of an object that is itself switched off ends here for that object's whole branch.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (Object* child : children_) child->spreadActive(affected);
}

Object& Object::up(int levels) const {
    // The recursion reports the object at which the parents ran out, not the one that was asked.
    if (!parent_) throw Error(fmt::format("\"{}\" has no parent", name_));
    return levels > 1 ? parent_->up(levels - 1) : *parent_;
}

void Object::setParent(Object* parent) {
    if (parent == parent_) return;
    // A cycle would send path(), rotation() and the other walks up the tree round for ever.
    if (parent && parent->isWithin(*this)) throw Error(fmt::format("\"{}\" cannot be put below itself", name_));
    // Read before the link changes, since all three are worked out through parent_. The local
    // values are then derived anew, so that the object stays where it was in the world.
    const Vec3 oldPosition = position(), oldScale = worldScale();
    const Quat oldRotation = rotation();

    std::erase(world().childrenOf(parent_), this);
    parent_ = parent;
    world().childrenOf(parent_).push_back(this);

    localScale_ = parent ? oldScale / invertible(parent->worldScale()) : oldScale;
    setRotation(oldRotation);
    setPosition(oldPosition);
    // localScale_ was written directly, and the setters mark nothing when the local value happens
    // to stay equal. The matrix still depends on the new parent, so the branch is marked in any
    // case.
    markMoved();
    // The new parent may differ from the old one in being active.
    refreshActive();
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) throw Error(fmt::format("\"{}\" has no child {}", path(), index));
    return *children_[index];
}

Object* Object::find(std::string_view path) const {
    if (path.empty()) return const_cast<Object*>(this);
    const std::string_view first = takeName(path);
    if (first == ".") return find(path);
    if (first == "..") return parent_ ? parent_->find(path) : nullptr;
    // Siblings may share a name, so a dead end is not final: with two children "A" of which only
    // the second has a "B", "A/B" is found through the second.
    for (const Object* child : children_)
        if (child->name_ == first)
            if (Object* found = child->find(path)) return found;
    return nullptr;
}

Object& Object::at(std::string_view path) const {
    if (Object* found = find(path)) return *found;
    throw Error(fmt::format("there is no \"{}\" below \"{}\"", path, this->path()));
}

Object* Object::findBelow(std::string_view path) const {
    // The search goes depth first: a match deep below the first child wins over a shallower one
    // below the second.
    if (Object* found = find(path)) return found;
    for (const Object* child : children_)
        if (Object* found = child->findBelow(path)) return found;
    return nullptr;
}

bool Object::pathEndsIn(std::string_view path) const {
    // Compared from the last name upwards. Without a slash, npos + 1 wraps to 0 and the whole path
    // is the name.
    const std::size_t slash = path.rfind('/');
    if (path.substr(slash + 1) != name_) return false;
    if (slash == std::string_view::npos) return true;
    // A leading slash pins the path to a root: "/A" fits A only if it has no parent. "A/B" does
    // not fit a B without a parent, as its slash is not at 0.
    return parent_ ? parent_->pathEndsIn(path.substr(0, slash)) : slash == 0;
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Object::markMoved() {
    // When an object is marked, so is everything below it, because worldMatrix() clears the
    // ancestors' marks along with its own. The walk can therefore stop here. An onMoved() that
    // read a pose would clear marks in the middle of it.
    if (moved_) return;
    moved_ = true;
    for (const auto& component : components_) component->onMoved();
    for (Object* child : children_) child->markMoved();
}

void Object::setLocalPosition(Vec3 position) {
    // exchange() returns the old value, so setting the same position again leaves the cached
    // matrix valid.
    if (std::exchange(localPosition_, position) != position) markMoved();
}

void Object::setLocalRotation(Quat rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) markMoved();
}

void Object::setLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) markMoved();
}

const Mat4& Object::worldMatrix() const {
    if (moved_) {
        Mat4 local = glm::mat4_cast(localRotation_);
        // Scaling the columns puts the scale before the rotation, and the position comes last:
        // with scale 2 and position 5, local x = 1 lands at 7 when there is no rotation.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
        local[3] = {localPosition_, 1};
        worldMatrix_ = parent_ ? parent_->worldMatrix() * local : local;
        moved_ = false;
    }
    return worldMatrix_;
}

Quat Object::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
// Scales multiply axis by axis, without regard to the rotations between them.
Vec3 Object::worldScale() const { return parent_ ? parent_->worldScale() * localScale_ : localScale_; }
void Object::setPosition(Vec3 position) { setLocalPosition(parent_ ? parent_->toLocal(position) : position); }

void Object::setRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation
    // away.
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Vec3 Object::toWorld(Vec3 localPoint) const { return worldMatrix() * glm::vec4(localPoint, 1); }

Vec3 Object::toLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
    // Undoes worldMatrix() step by step: position, rotation, scale. With scale 2 and position 5, 7
    // goes back to 1. No matrix is inverted, as one with a scale of 0 has no inverse.
    return glm::conjugate(localRotation_) * (inParent - localPosition_) / invertible(localScale_);
}

void Object::throwMissing(const std::type_info& type) const {
    throw Error(fmt::format("\"{}\" has no {}", path(), readableName(type)));
}

Component& Object::add(const std::type_info& type) {
    const ComponentType* known = Runtime::current().types.find(type);
    if (!known) throw Error(fmt::format("{} is not in the table of component types", readableName(type)));
    Component& component = attach(*known);
    // Hooks can run here, so attach() must have set object_ and type_ before.
    component.refreshLive();
    return component;
}

Component& Object::attach(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.make());
    component.object_ = this;
    component.type_ = &type;
    component.serial_ = world().nextSerial();
    return component;
}

bool Object::send(std::string_view method, const Argument& argument) {
    if (!active_) return false;
    bool received = false;
    // Goes by index because a called method may add components, which can move the vector's
    // storage; those added are reached as well.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        const ComponentType::Method* call = component.type().findMethod(method);
        if (!call) continue;
        // Counts as received even if the method throws, since guarded() logs the error and the
        // loop goes on.
        received = true;
        component.guarded([&] { (*call)(component, argument); });
    }
    return received;
}

Object* findObject(std::string_view path) {
    // The index knows only single names: for "Canvas/Title" it gives every "Title", and
    // pathEndsIn() then checks the parents. Inactive objects are passed over.
    for (Object* object : world().byName.find(path.substr(path.rfind('/') + 1)))
        if (object->active() && object->pathEndsIn(path)) return object;
    return nullptr;
}

Object& sceneObject(std::string_view path) {
    if (Object* found = findObject(path)) return *found;
    throw Error(fmt::format("there is no active object \"{}\"", path));
}

Object* findTagged(std::string_view tag) {
    for (Object* object : world().byTag.find(tag))
        if (object->active()) return object;
    return nullptr;
}

Object& taggedObject(std::string_view tag) {
    if (Object* found = findTagged(tag)) return *found;
    throw Error(fmt::format("there is no active object tagged \"{}\"", tag));
}

const std::vector<Object*>& rootObjects() { return world().roots; }
