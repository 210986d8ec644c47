/*
 * Reads plain text tables into rows of a key and a value. readTable trims each line, skips empty
 * ones and comments, and records file and line number, so that a Row's later checks can name the
 * place of a fault through fail.
 */
#include "Table.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace tables {
namespace {

// With the carriage return among them, files with Windows line ends read the same.
constexpr std::string_view blanks = " \t\r";

}  // namespace

std::vector<std::string> Row::words() const {
    std::istringstream stream(value);
    return {std::istream_iterator<std::string>(stream), {}};
}

int Row::number(std::string_view text, int least) const {
    int result = 0;
    // A number too large for int sets error, and "12x" stops before the end; both are refused.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), result);
    if (error != std::errc() || end != text.end() || result < least) {
        fail(fmt::format("\"{}\" is not a whole number of at least {}", text, least));
    }
    return result;
}

void Row::fail(std::string_view message) const { throw std::runtime_error(fmt::format("{}: {}", place, message)); }

std::vector<Row> readTable(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));

    std::vector<Row> rows;
    std::string line;
    // Skipped lines are counted too, so the place matches the file.
    for (int lineNumber = 1; std::getline(stream, line); ++lineNumber) {
        const std::string_view text = trimmed(line);
        if (text.empty() || text.starts_with('#')) continue;
        const std::string_view key = text.substr(0, text.find_first_of(blanks));
        rows.push_back({fmt::format("{}:{}", file.string(), lineNumber), std::string(key),
                        std::string(trimmed(text.substr(key.size())))});
    }
    return rows;
}

std::string_view trimmed(std::string_view text) {
    // For " ab " the first is 1 and the last 2, so 2 characters are kept.
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace tables
