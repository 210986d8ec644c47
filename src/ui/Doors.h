#pragma once

#include <string>

#include "engine/core/Routine.h"

/// The scene's own doors, the prefab "ui/Doors". They start open.
namespace Doors {

constexpr const char* closing = "Loading Zidovi Dolazak";
constexpr const char* opening = "Loading Zidovi Odlazak";

void close();
/// Swings them open from shut, for a scene that was entered without the loading scene.
void open();

/// Closes the doors and opens the loading scene, which goes on to `StagesParser::nivoZaUcitavanje`.
Routine leaveThroughLoading();
/// Closes the doors, and after a beat loads the scene of that name.
Routine leaveFor(std::string scene);

}  // namespace Doors
