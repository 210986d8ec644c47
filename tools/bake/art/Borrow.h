#pragma once

#include <pugixml.hpp>
#include <string>

namespace art {

/// Throws an error that names file and line when the file is not well formed.
void loadSvg(pugi::xml_document& document, const std::string& file);

/// Puts the definitions of the palette before a sheet's own.
void addPalette(pugi::xml_node sheet, const std::string& paletteFile);

/// Turns each `<use href="atlas/name">` of a sheet into a use of that sprite's picture (see docs/pictures.md).
/// The atlases are the folders beside the palette.
void borrowSprites(pugi::xml_node sheet, const std::string& paletteFile);

}  // namespace art
