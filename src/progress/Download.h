#pragma once

#include <string>

#include "engine/core/Routine.h"

/// A text that may have to come over the network. Await one of the routines, then read the fields.
struct Download {
    std::string text;
    /// Empty after a success.
    std::string error;

    Routine fetch(std::string address);
    /// A file that ships with the game, or a web address in its place. A file is read at once.
    Routine readStreamingData(std::string name);
};
