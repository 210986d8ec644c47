#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

/// A fault in data or in the use of the engine. It is caught at the hook, routine or callback, and the game goes on.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The debug log, for what may go wrong in a sound game (a failed request, say). Shown only when verbose.
void logDebug(std::string_view text);
/// A defect of the game. Always shown; tests and the driver fail on it.
void logError(std::string_view text);

void setVerboseLog(bool verbose);
/// The errors logged since the last call, one a line; empty when there were none.
std::string takeLoggedErrors();
