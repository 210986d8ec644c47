/*
 * Owns the objects and takes them from creation through their per-frame hooks to destruction. New
 * components wait in lists of their own until their start hook runs and they are merged into the
 * hook lists. Destruction has two stages: deactivateDoomed switches objects off and calls their
 * last hooks while they still exist, then freeDoomed takes them out of the lists and indexes and
 * deletes them. Serial numbers give the order in the name and tag indexes and in the hook lists.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <utility>

namespace {

// Needs the list sorted by serial. Gives the object's own place if it is listed, otherwise the
// place to insert it.
std::vector<Object*>::iterator placeOf(std::vector<Object*>& list, const Object& object) {
    return std::lower_bound(list.begin(), list.end(), object.serial(),
                            [](const Object* other, std::uint64_t serial) { return other->serial() < serial; });
}

}  // namespace

void ObjectIndex::add(const std::string& key, Object& object) {
    if (key.empty()) return;
    std::vector<Object*>& list = lists_[key];
    list.insert(placeOf(list, object), &object);
}

void ObjectIndex::remove(const std::string& key, const Object& object) {
    const auto found = lists_.find(key);
    if (found == lists_.end()) return;
    found->second.erase(placeOf(found->second, object));
    if (found->second.empty()) lists_.erase(found);
}

const std::vector<Object*>& ObjectIndex::find(std::string_view key) const {
    static const std::vector<Object*> none;
    const auto found = lists_.find(key);
    return found == lists_.end() ? none : found->second;
}

Object& World::make(std::string name, Object* parent) {
    std::unique_ptr<Object> owned(new Object);
    Object& object = *owned;
    objects_.emplace(&object, std::move(owned));
    // The serial must be set before the object enters the name index, which sorts by it.
    object.serial_ = nextSerial();
    object.name_ = std::move(name);
    object.parent_ = parent;
    if (parent) object.layer_ = parent->layer_;
    childrenOf(parent).push_back(&object);
    byName.add(object.name_, object);
    return object;
}

void World::runStartHooks() {
    while (!unstarted_.empty()) {
        // Takes the whole list first, because a start hook may add components; the outer loop then
        // starts those in the same call.
        for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
            if (!component || !component->live_ || component->started_) continue;
            // Set before the call, so the hook is not run again for this component.
            component->started_ = true;
            component->guarded([&] { component->onStart(); });
        }
    }
}

void World::admitNewcomers() {
    if (newcomers_.empty()) return;
    // Drops components destroyed before they were admitted; the loop below would otherwise store
    // null pointers.
    std::erase(newcomers_, Ref<Component>());
    const auto inSceneOrder = [](const Component* a, const Component* b) { return a->serial_ < b->serial_; };
    for (std::vector<Component*>& list : hooks_) {
        const auto oldCount = static_cast<std::ptrdiff_t>(list.size());
        for (const Ref<Component>& component : newcomers_) list.push_back(component.get());
        std::sort(list.begin() + oldCount, list.end(), inSceneOrder);
        // Both parts are sorted by now: 2, 5, 9 and the newcomers 3, 7 become 2, 3, 5, 7, 9.
        std::inplace_merge(list.begin(), list.begin() + oldCount, list.end(), inSceneOrder);
    }
    newcomers_.clear();
}

void World::run(Component::Hook hook, void (Component::*call)()) {
    admitNewcomers();
    // Animation does not wait for the start hook, so that what was just shown is never drawn unposed.
    const bool needsStart = hook != Component::Animate;
    std::vector<Component*>& list = hooks_[hook];
    std::size_t kept = 0;
    for (Component* component : list) {
        if (component->live_ && (component->started_ || !needsStart))
            component->guarded([component, &call] { (component->*call)(); });
        // Closes the gaps during the same walk. The bit is tested after the call, so one set by
        // the hook itself takes effect at once, and the component leaves this hook's list only.
        if (!(component->unused_ & (1 << hook))) list[kept++] = component;
    }
    list.resize(kept);
}

void World::tellAll(const std::function<void(Component&)>& tell) {
    for (Component* component : findComponents<Component>()) component->guarded([&] { tell(*component); });
}

void World::tellPaused(bool paused) {
    tellAll([paused](Component& component) { component.onApplicationPause(paused); });
}

void World::tellQuit() {
    tellAll([](Component& component) { component.onApplicationQuit(); });
}

void World::doomScene(bool keptObjectsToo) {
    for (Object* root : roots)
        if (keptObjectsToo || !root->kept_) doom(*root, 0);
}

void World::deactivateDoomed(double gameSeconds) {
    // By index: a hook called here may doom more.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (!doomed_[i].object || doomed_[i].at > gameSeconds) continue;
        // Emptying the entry marks it as handled for the erase below, before any hook runs.
        Object& object = *std::exchange(doomed_[i].object, nullptr);
        dying_.emplace_back(object);
        object.setActive(false);
        // Clearing `awake_` as it is read gives each component one onDestroy, even when an object
        // and its ancestor are both doomed.
        for (Component* component : object.getAllBelow<Component>())
            if (std::exchange(component->awake_, false)) component->guarded([&] { component->onDestroy(); });
    }
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.object; });
}

void World::freeDoomed() {
    if (dying_.empty()) return;
    // The hook lists hold plain pointers, so they must let go of these components before release
    // deletes them.
    for (std::vector<Component*>& list : hooks_)
        std::erase_if(list, [](const Component* component) { return !component->awake_; });
    for (const Ref<Object>& object : std::exchange(dying_, {})) {
        // Empty if an ancestor freed earlier in this loop took the object with it.
        if (!object) continue;
        std::erase(childrenOf(object->parent_), object.get());
        release(*object);
    }
}

void World::release(Object& object) {
    // Children go first, and the list is detached so that the recursion does not depend on it.
    for (Object* child : std::exchange(object.children_, {})) release(*child);
    byName.remove(object.name_, object);
    byTag.remove(object.tag_, object);
    // Destroys the object, so its name and tag must have served as index keys before this.
    objects_.erase(&object);
}
