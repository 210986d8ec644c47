/*
 * Registers the gameplay types by passing one table through the three group functions in turn.
 */
#include "gameplay/Components.h"

#include "engine/scene/Type.h"
#include "gameplay/CourseComponents.h"
#include "gameplay/EncounterComponents.h"
#include "gameplay/HeroComponents.h"

void addGameplayTypes(TypeTable& types) {
    addCourseTypes(types);
    addHeroTypes(types);
    addEncounterTypes(types);
}
