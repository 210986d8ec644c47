#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Field.h"

/// One row of the scene list.
struct SceneEntry {
    int index;
    std::string name;
    /// In assets/scenes, without ".xml".
    std::string file;
};

namespace Scenes {

/// The scene replaces the present one at the end of the frame; the last request of a frame wins.
void load(int index);
void load(std::string_view name);
/// Loads a file of assets/scenes that need not be in the scene list, where its index is -1.
void loadFile(std::string_view file);

int index();
const std::string& name();

}  // namespace Scenes

/// An object template: a file of assets/prefabs, named without ".xml".
struct Prefab {
    std::string path;
    /// In a field they follow the path: "enemies/Baboon kind=fly world=world2".
    std::vector<Element::Attribute> parameters = {};

    bool exists() const;
    /// Makes and wakes a copy. Its pose in the file is taken as local to `parent`, unless a world position is given.
    Object& instantiate(Object* parent = nullptr, std::optional<Vec3> position = {}) const;
};

void read(const Field& field, Prefab& value);
