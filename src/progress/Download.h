#pragma once

#include <string>
#include <string_view>

#include "engine/core/Routine.h"

/// A text that may have to come over the network. Await one of the routines, then read the fields.
struct Download {
    std::string text;
    /// Empty after a success.
    std::string error;

    Routine fetch(std::string address);
    /// A file that ships with the game, or a web address in its place. A file is read at once.
    Routine readStreamingData(std::string name);

    /// `path` on the host that the settings name under `hostKey`; empty when they name none. A bare host name means
    /// https.
    static std::string addressOn(std::string_view hostKey, std::string_view path);
};
