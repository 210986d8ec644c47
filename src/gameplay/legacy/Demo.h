#pragma once

#include "engine/core/Component.h"

/// A placeholder without behaviour.
class Demo : public Component {};
