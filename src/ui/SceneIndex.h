#pragma once

/// The scenes that code opens or tests for by number.
namespace SceneIndex {

constexpr int boot = 0;
constexpr int mainMenu = 1;
constexpr int loading = 2;
constexpr int allMaps = 3;
constexpr int islandMap(int world) { return 4 + world; }
constexpr int run(int world) { return 10 + world; }
/// After the last level.
constexpr int closing = 18;

}  // namespace SceneIndex

/// And those it opens by name.
namespace SceneName {

constexpr const char* tutorial = "_Tutorial Level";
constexpr const char* bonusLevel = "_Bonus Level Clouds";

}  // namespace SceneName
