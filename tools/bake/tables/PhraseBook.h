#pragma once

#include <map>

#include "Table.h"

namespace tables {

/// The mission phrases and item names of one language. Asking for a key that it lacks throws.
class PhraseBook {
public:
    /// Reads the file of `languageCode` ("de.txt" for "_de") from `folder`.
    PhraseBook(const std::filesystem::path& folder, std::string_view languageCode);

    const std::string& languageCode() const { return code; }
    const std::string& text(std::string_view key) const { return row(key).value; }
    /// The phrase with `inner` in place of its "{}".
    std::string around(std::string_view key, std::string_view inner) const;
    /// The plural form of the phrase that goes with `count`, with the count in place of its "{}".
    std::string counting(std::string_view key, int count) const;

private:
    const Row& row(std::string_view key) const;

    std::string code;
    std::filesystem::path file;
    std::map<std::string, Row, std::less<>> rows;
};

}  // namespace tables
