#pragma once

#include "engine/core/Component.h"

/// "Level manager": keeps its object across scenes.
class NivoManager : public Component {
    void onAwake() override { object().keepAcrossScenes(); }
};
