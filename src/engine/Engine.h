#pragma once

// What nearly every component's source needs. Headers include only what they name.

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
