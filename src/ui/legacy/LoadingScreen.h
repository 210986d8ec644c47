#pragma once

#include "engine/core/Component.h"

/// The earlier loading screen, which only waits and opens the main menu.
class LoadingScreen : public Component {
    void onStart() override;
};
