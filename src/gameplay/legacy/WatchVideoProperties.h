#pragma once

#include "engine/core/Component.h"

/// Marks an object that offers a video; it has no behaviour.
class WatchVideoProperties : public Component {};
