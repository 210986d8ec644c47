#pragma once

#include "engine/render/mesh/Model.h"
#include "engine/scene/Element.h"

/// Reads an expanded `<model>` element; see docs/models.md. Errors name file and line.
Model readModel(const Element& root);
