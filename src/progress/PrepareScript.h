#pragma once

#include "engine/core/Component.h"

/// The boot scene's script: suits the game to the machine, and opens the main menu once the progress is loaded.
class PrepareScript : public Component {
public:
    static bool needsHalfTextures(int memoryMegabytes, int processors);

private:
    void onAwake() override;
    void onUpdate() override;
};
