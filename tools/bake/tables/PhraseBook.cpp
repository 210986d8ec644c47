/*
 * Loads one language's phrases and fills counts or other text into them. The constructor reads the
 * whole file and refuses empty phrases and repeated keys; later lookups go through row, which
 * throws for an unknown key. A phrase can hold up to three plural forms split by '|', but their
 * number and the "{}" are checked only when the phrase is used.
 */
#include "PhraseBook.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tables {
namespace {

/// Russian and Serbian: 1, 21, 31...; then 2 to 4, 22 to 24...; then the rest, which includes all the teens.
std::size_t slavicForm(int count) {
    const int units = count % 10;
    // The tens digit matters as well: 21 takes form 0 and 22 form 1, but 11 and 112 take form 2.
    const bool teen = count % 100 / 10 == 1;
    if (teen || units == 0 || units > 4) return 2;
    return units == 1 ? 0 : 1;
}

std::string filled(const Row& row, std::string_view phrase, std::string_view filling) {
    constexpr std::string_view gap = "{}";
    const auto at = phrase.find(gap);
    if (at == std::string_view::npos) row.fail(fmt::format("\"{}\" has no {}", phrase, gap));
    return std::string(phrase).replace(at, gap.size(), filling);
}

}  // namespace

// The code needs its leading character, which is cut off for the file name.
PhraseBook::PhraseBook(const std::filesystem::path& folder, std::string_view languageCode)
    : code(languageCode), file(folder / fmt::format("{}.txt", languageCode.substr(1))) {
    for (const Row& row : readTable(file)) {
        if (row.value.empty()) row.fail(fmt::format("\"{}\" has no text", row.key));
        if (!rows.emplace(row.key, row).second) row.fail(fmt::format("\"{}\" is given twice", row.key));
    }
}

std::string PhraseBook::around(std::string_view key, std::string_view inner) const {
    return filled(row(key), text(key), inner);
}

std::string PhraseBook::counting(std::string_view key, int count) const {
    const Row& phrase = row(key);
    std::vector<std::string_view> forms;
    // The views point into the stored row, which outlives them.
    for (std::string_view rest = phrase.value;;) {
        const std::size_t bar = rest.find('|');
        forms.push_back(trimmed(rest.substr(0, bar)));
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }

    std::size_t chosen = 0;
    switch (forms.size()) {
        case 1: break;
        // Zero takes the second form, like 2 and above.
        case 2: chosen = count == 1 ? 0 : 1; break;
        case 3: chosen = slavicForm(count); break;
        default: phrase.fail("a phrase has one, two or three forms");
    }
    return filled(phrase, forms[chosen], std::to_string(count));
}

const Row& PhraseBook::row(std::string_view key) const {
    const auto found = rows.find(key);
    if (found == rows.end()) throw std::runtime_error(fmt::format("{}: \"{}\" is missing", file.string(), key));
    return found->second;
}

}  // namespace tables
