/*
 * Registers the slot's scene fields and answers, by a linear search of its list, whether an entity
 * type is admitted.
 */
#include "gameplay/SlotProperties.h"

#include "engine/scene/Type.h"

void SlotProperties::describe(Type<SlotProperties>& type) {
    type.field("availableEntities", &SlotProperties::availableEntities)
        .field("Verovatnoca", &SlotProperties::Verovatnoca);
}

bool SlotProperties::allows(int entityType) const {
    return availableEntities.empty() || std::ranges::count(availableEntities, entityType) > 0;
}
