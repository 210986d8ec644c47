#pragma once

#include <string>
#include <vector>

#include "gameplay/Ground.h"

class SpriteMesh;

/// Fills `mesh` with the body, cliff sides, lips and caps of the atlas `world`. Tiles are counted from the origin, so
/// two grounds join without a seam when their origins are a whole number of tiles apart.
void buildGroundMesh(SpriteMesh& mesh, const std::vector<Ground::Plateau>& plateaus, float bottom,
                     const std::string& world);
