/*
 * Finds scenes in the runtime's list and requests them, and makes copies of prefabs. Loading a
 * scene only leaves a request with the runtime, which also answers for the present scene's index
 * and name. A prefab's file is expanded with its parameters and then handed to SceneBuilder.
 */
#include "engine/scene/Scenes.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/Expander.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneBuilder.h"

namespace {

// The member pointer picks the column to compare, so index, name and file share one search. The
// first match wins.
template <class Key, class Wanted>
const SceneEntry* findScene(Key SceneEntry::*key, const Wanted& wanted) {
    for (const SceneEntry& scene : Runtime::current().options.scenes)
        if (scene.*key == wanted) return &scene;
    return nullptr;
}

template <class Key, class Wanted>
void loadListed(Key SceneEntry::*key, const Wanted& wanted) {
    const SceneEntry* scene = findScene(key, wanted);
    if (!scene) throw Error(fmt::format("there is no scene \"{}\"", wanted));
    Runtime::current().requestScene(*scene);
}

std::string fileOf(const Prefab& prefab) { return "prefabs/" + prefab.path + ".xml"; }

}  // namespace

void Scenes::load(int index) { loadListed(&SceneEntry::index, index); }
void Scenes::load(std::string_view name) { loadListed(&SceneEntry::name, name); }

void Scenes::loadFile(std::string_view file) {
    // A listed file keeps its index and name; an unlisted "test/Arena" is requested as {-1,
    // "test/Arena", "test/Arena"}.
    const SceneEntry* listed = findScene(&SceneEntry::file, file);
    Runtime::current().requestScene(listed ? *listed : SceneEntry{-1, std::string(file), std::string(file)});
}

int Scenes::index() { return Runtime::current().scene().index; }
const std::string& Scenes::name() { return Runtime::current().scene().name; }

bool Prefab::exists() const { return Resources::locate(fileOf(*this)).has_value(); }

Object& Prefab::instantiate(Object* parent, std::optional<Vec3> position) const {
    const Element document = expand(sourceDocument(fileOf(*this)), parameters);
    // There is one top object per child element, so this check is what makes front() valid below.
    if (document.children.empty()) document.fail("the prefab is empty");
    return *SceneBuilder::build(document, parent, position).front();
}
