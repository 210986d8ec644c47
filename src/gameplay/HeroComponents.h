#pragma once

class TypeTable;

/// The hero, its companions, its cameras and the background.
void addHeroTypes(TypeTable& types);
