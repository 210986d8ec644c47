#pragma once

#include "engine/core/Component.h"

/// Marks a pickup that the hero brings back some time after collecting it.
class ReappearItem : public Component {};
