#pragma once

#include <string>
#include <vector>

#include "Picture.h"

namespace art {

/// Packs the pictures into pages `<stem>-<n>.zst` (compressed RGBA rows) and writes the index `<stem>.xml`.
void writeAtlas(const std::vector<Picture>& pictures, const std::string& stem);

}  // namespace art
