// Makes the mission table and the shop's catalogues from assets/tables; see docs/languages.md.

#include <fmt/format.h>

#include <stdexcept>

#include "Catalogue.h"
#include "Missions.h"
#include "ui/LanguageCodes.h"

namespace {

namespace fs = std::filesystem;

// The folders are made first, because save_file does not create them; its false result becomes an
// error.
void save(const pugi::xml_document& document, const fs::path& file) {
    fs::create_directories(file.parent_path());
    if (!document.save_file(file.c_str(), "  ", pugi::format_default, pugi::encoding_utf8)) {
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
}

void bake(const fs::path& source, const fs::path& output) {
    std::vector<tables::PhraseBook> languages;
    languages.reserve(languageCodes.size());
    // The phrase books are read before anything is written, so one that does not load leaves the
    // output untouched.
    for (const std::string_view code : languageCodes) languages.emplace_back(source / "phrases", code);

    // Each language gets a catalogue of its own, while the mission table holds them all in one
    // file.
    for (const tables::PhraseBook& phrases : languages) {
        save(tables::bakeCatalogue(source / "prices.txt", phrases),
             output / fmt::format("xmls/Shop/Shop{}.xml", phrases.languageCode()));
    }
    // Last, because the build takes this file as the sign that all went well.
    save(tables::bakeMissions(source / "missions.txt", languages), output / "Missions.xml");
}

}  // namespace

// Exits with 2 for a wrong number of arguments, 1 when baking fails and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: {} TABLES_FOLDER OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
