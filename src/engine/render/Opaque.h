#pragma once

#include "engine/core/Component.h"

/// Promises that its object's renderer paints over all of its bounds. While those fill the screen, nothing behind it is
/// drawn, by any camera.
class Opaque : public Component {};
