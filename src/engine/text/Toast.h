#pragma once

#include <string_view>

#include "engine/core/Component.h"

/// A short notice on a plank, with a camera of its own. A new one replaces the last.
class Toast : public Component {
public:
    static void show(std::string_view text);
    /// Whether one is up.
    static bool showing();

private:
    Routine appearAndLeave();
};
