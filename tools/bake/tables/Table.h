#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

/// One line of a table: its first word, and the rest without the blanks around it.
struct Row {
    std::string place;  ///< "file:line"
    std::string key;
    std::string value;

    /// The value, split at blanks.
    std::vector<std::string> words() const;
    /// Reads `text` as a whole number of at least `least`, or fails.
    int number(std::string_view text, int least) const;
    /// Throws std::runtime_error with this row's place before the message.
    [[noreturn]] void fail(std::string_view message) const;
};

/// The rows of a file, without its empty lines and the comment lines that begin with '#'.
std::vector<Row> readTable(const std::filesystem::path& file);

std::string_view trimmed(std::string_view text);

}  // namespace tables
