#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {

/// Deeper than any document the game reads or writes nests.
inline constexpr int mostJsonDepth = 32;

/// The document in `text`, or a discarded value for text that is no JSON or nests deeper than `mostJsonDepth`. A deep
/// one is refused before anything is made of it: copying a document and writing it out go down its levels one call
/// at a time.
nlohmann::json parseJson(std::string_view text);

}  // namespace platform
