#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Element.h"

/// Files of the asset folder, by relative path. A path that would leave the folder is an error.
namespace Resources {

/// Where the file is on disk; nothing when it does not exist.
std::optional<std::string> locate(std::string_view path);
/// Throws when the file does not exist.
std::string load(std::string_view path);
/// The XML text resource `name`, e.g. "xmls/Shop/Shop_en". Throws when it is missing or not well formed.
Element text(std::string_view name);
/// An XML file with its parameters, repetition and uses expanded (see docs/scenes.md); for models, clips and the like.
Element expanded(std::string_view path);

}  // namespace Resources
