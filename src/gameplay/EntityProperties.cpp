/*
 * Describes an entity's loadable fields, gathers the entities of a pool and puts one onto a slot.
 */
#include "gameplay/EntityProperties.h"

#include "engine/scene/Type.h"

void EntityProperties::describe(::Type<EntityProperties>& type) {
    type.field("Type", &EntityProperties::Type)
        .field("minimumLevel", &EntityProperties::minimumLevel)
        .field("Verovatnoca", &EntityProperties::Verovatnoca)
        .field("DozvoljenoSkaliranje", &EntityProperties::DozvoljenoSkaliranje)
        .field("maxBrojPojavljivanja", &EntityProperties::maxBrojPojavljivanja);
}

std::vector<EntityProperties*> EntityProperties::in(const Object& pool) {
    std::vector<EntityProperties*> entities;
    for (const Object* child : pool.children()) entities.push_back(&child->get<EntityProperties>());
    return entities;
}

// Both flags are cleared together: the entity leaves its pool, and no border has passed since. Its
// z stays as it was.
void EntityProperties::placeOn(const Object& slot) {
    slobodanEntitet = trenutnoJeAktivan = false;
    object().setXY(slot.position());
}
