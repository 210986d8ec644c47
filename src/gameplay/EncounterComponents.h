#pragma once

class TypeTable;

/// What the hero meets in a run: enemies, the boss, pickups and props.
void addEncounterTypes(TypeTable& types);
