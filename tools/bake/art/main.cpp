/*
 * Draws the given sheets and packs their pictures into one atlas, which is written only when the
 * whole set is drawn; an error is printed and gives exit code 1.
 */
#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "Atlas.h"
#include "Sheet.h"

int main(int argc, char** argv) try {
    if (argc < 4) throw std::runtime_error("usage: marrowvale-bake-art OUTPUT_STEM PALETTE SHEET...");
    const std::filesystem::path stem = argv[1];

    std::vector<art::Picture> pictures;
    // Shared by the sheets, as a name must be unique in the whole atlas.
    std::set<std::string> names;
    for (const std::string& sheet : std::vector<std::string>(argv + 3, argv + argc))
        for (art::Picture& picture : art::drawSheet(sheet, argv[2])) {
            if (!names.insert(picture.name).second)
                throw std::runtime_error(fmt::format("{}: the atlas already has a \"{}\"", sheet, picture.name));
            pictures.push_back(std::move(picture));
        }

    std::filesystem::create_directories(stem.parent_path());
    art::writeAtlas(pictures, stem);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
