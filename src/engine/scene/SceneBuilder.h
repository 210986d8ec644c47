#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Element.h"

/// Makes live objects from an expanded scene or prefab: all objects first, then all fields, then the start-up hooks.
class SceneBuilder {
public:
    /// Returns the top objects, of which the first is put at `position`. After an error none is left.
    static std::vector<Object*> build(const Element& document, Object* parent = nullptr,
                                      std::optional<Vec3> position = {});

private:
    void fill(Object& object, const Element& element);
    void readFields() const;

    std::vector<std::pair<Component*, const Element*>> components_;
};
