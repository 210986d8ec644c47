#pragma once

class TypeTable;

/// The ground, the level generator and the tutorial's triggers.
void addCourseTypes(TypeTable& types);
