#pragma once

#include <pugixml.hpp>

#include "PhraseBook.h"

namespace tables {

/// The shop's catalogue in one language, from the prices in `file`.
pugi::xml_document bakeCatalogue(const std::filesystem::path& file, const PhraseBook& phrases);

}  // namespace tables
