#pragma once

#include <string>
#include <vector>

#include "Picture.h"

namespace art {

/// Draws every top-level symbol of an SVG sheet. Throws an error that names the file when it is faulty.
std::vector<Picture> drawSheet(const std::string& sheetFile, const std::string& paletteFile);

}  // namespace art
