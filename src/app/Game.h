#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/Runtime.h"

/// The engine with the game's assets, scene list and component types, before its first scene.
/// Asset folders named in `options` are searched after the game's own.
std::unique_ptr<Runtime> makeGame(RuntimeOptions options);

/// Loads the boot scene.
void boot(Runtime& game);

/// Reads the likes of "1280x720".
std::optional<glm::ivec2> parseScreenSize(std::string_view text);
