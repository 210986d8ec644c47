#include "gameplay/Components.h"

#include "engine/scene/Type.h"
#include "gameplay/CourseComponents.h"

void addGameplayTypes(TypeTable& types) {
    addCourseTypes(types);
}
