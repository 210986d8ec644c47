#pragma once

#include "engine/core/Component.h"

/// Switches its renderer off when it leaves the view, and on when it comes back while things may respawn.
class CoinVisibility : public Component {
private:
    void onLateUpdate() override;

    bool inView = true;
};
