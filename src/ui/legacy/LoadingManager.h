#pragma once

#include <string>

#include "engine/core/Component.h"

/// Lets a loading screen talk back, through the object "text", to a player who keeps clicking.
class LoadingManager : public Component {
public:
    /// Coming from "PlayScene", the stars are saved in their older form.
    static inline std::string previousLevel;

private:
    void onStart() override;
    void onUpdate() override;
};
