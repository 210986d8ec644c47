#pragma once

#include "engine/core/Component.h"

/// Keeps its object across scene loads.
class DontDestroyOnLoad : public Component {
    void onAwake() override { object().keepAcrossScenes(); }
};
