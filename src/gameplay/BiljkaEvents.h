#pragma once

#include "engine/core/Component.h"

/// Marks a biting "plant". The bite itself is one of the hero's contacts.
class BiljkaEvents : public Component {};
