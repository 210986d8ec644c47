#pragma once

#include <pugixml.hpp>
#include <span>

#include "PhraseBook.h"

namespace tables {

/// The game's mission table, from the targets in `file`, with one description for each of the `languages`.
pugi::xml_document bakeMissions(const std::filesystem::path& file, std::span<const PhraseBook> languages);

}  // namespace tables
