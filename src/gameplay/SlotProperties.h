#pragma once

#include <vector>

#include "engine/core/Component.h"

/// A marked place in a chunk, where the generator may put an entity.
class SlotProperties : public Component {
public:
    static void describe(Type<SlotProperties>& type);

    bool allows(int entityType) const;

    /// The entity types that may stand here; empty allows all.
    std::vector<int> availableEntities;
    /// "Probability": the chance in percent that the slot is filled.
    int Verovatnoca = 100;
};
