#include "app/Game.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "gameplay/Components.h"
#include "gameplay/LevelComponents.h"
#include "maps/Components.h"
#include "menu/Components.h"
#include "online/Components.h"
#include "online/ads/Components.h"
#include "platform/Files.h"
#include "progress/Components.h"
#include "shop/Components.h"
#include "ui/Components.h"

namespace {

constexpr int smallestScreen = 120, largestScreen = 8192;

/// The settings that name a server or a page. A host given alone is reached over https.
constexpr struct {
    const char* key;
    bool hostAlone;
} addressSettings[] = {
    {"probe_url", false}, {"rate_url", false}, {"cloud_url", false}, {"mailing_list_host", true}, {"time_host", true}};

/// http or https, a host, and no blank or control character, which could end the address early or split a request.
bool isWebAddress(std::string_view address) {
    if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (!address.starts_with(scheme)) continue;
        const std::string_view rest = address.substr(scheme.size());
        return !rest.substr(0, rest.find_first_of("/?#")).empty();
    }
    return false;
}

/// What names no web address is left out, as if the file had not said it, so that nothing reaches for it later.
void leaveOutWrongAddresses(platform::Config& config) {
    for (const auto& [key, hostAlone] : addressSettings) {
        const std::string value = config.text(key);
        if (value.empty()) continue;
        if (isWebAddress(hostAlone && !contains(value, "://") ? "https://" + value : value)) continue;
        logError(fmt::format("The setting {}: \"{}\" is no http or https address, and is left out", key, value));
        config.erase(key);
    }
}

std::vector<SceneEntry> sceneList() {
    return {{0, "Boot", "Boot"},
            {1, "Main Menu", "MainMenu"},
            {2, "LoadingScene", "Loading"},
            {3, "All Maps", "AllMaps"},
            {4, "_Mapa 1 Banana", "Island1"},
            {5, "_Mapa 2 Savanna", "Island2"},
            {6, "_Mapa 3 Jungle", "Island3"},
            {7, "_Mapa 4 Temple", "Island4"},
            {8, "_Mapa 5 Volcano", "Island5"},
            {9, "_Mapa 6 Ice", "Island6"},
            {10, "Run 1", "Run1"},
            {11, "Run 2", "Run2"},
            {12, "Run 3", "Run3"},
            {13, "Run 4", "Run4"},
            {14, "Run 5", "Run5"},
            {15, "Run 6", "Run6"},
            {16, "_Tutorial Level", "Tutorial"},
            {17, "_Bonus Level Clouds", "Bonus"},
            {18, "Closing Scene", "Closing"}};
}

/// In a build folder what is baked lies beside a link to the sources; installed, the two are one folder.
std::vector<std::string> assetFolders() {
    const std::string here = platform::executableFolder();
    if (std::filesystem::exists(here + "/asset-sources")) return {here + "/assets", here + "/asset-sources"};
    return {here + "/../share/marrowvale"};
}

}  // namespace

std::unique_ptr<Runtime> makeGame(RuntimeOptions options) {
    const std::vector<std::string> own = assetFolders();
    options.assetFolders.insert(options.assetFolders.begin(), own.begin(), own.end());
    options.scenes = sceneList();
    auto game = std::make_unique<Runtime>(std::move(options));
    for (const auto addTypes : {addProgressTypes, addUiTypes, addGameplayTypes, addLevelTypes, addMapTypes,
                                addMenuTypes, addShopTypes, addOnlineTypes, addAdTypes})
        addTypes(game->types);
    return game;
}

void boot(Runtime& game) {
    leaveOutWrongAddresses(game.config);
    Scenes::load(0);
    game.loadRequestedScene();
}

std::optional<glm::ivec2> parseScreenSize(std::string_view text) {
    const std::vector<std::string> sides = split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const glm::ivec2 size{parseInt(sides[0]).value_or(0), parseInt(sides[1]).value_or(0)};
    if (size != glm::clamp(size, smallestScreen, largestScreen)) return std::nullopt;
    return size;
}
