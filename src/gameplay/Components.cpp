#include "gameplay/Components.h"

#include "engine/scene/Type.h"
#include "gameplay/CourseComponents.h"
#include "gameplay/HeroComponents.h"

void addGameplayTypes(TypeTable& types) {
    addCourseTypes(types);
    addHeroTypes(types);
#include "gameplay/EncounterComponents.h"

void addGameplayTypes(TypeTable& types) {
    addCourseTypes(types);
    addEncounterTypes(types);
}
