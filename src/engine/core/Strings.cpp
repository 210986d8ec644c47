/*
 * Cuts, joins and parses text without regard to locale. Functions that return views point into the
 * caller's text, which must outlive them; the others return copies.
 */
#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>

#include "platform/Text.h"

namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Fails on an empty text, trailing characters and overflow, and on "inf" and "nan", which
    // from_chars accepts for a float.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    // The rest after the last separator, possibly empty, so even an empty text gives one piece.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string_view> words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> found;
    for (std::size_t begin = text.find_first_not_of(separators); begin != std::string_view::npos;) {
        // At the last word `end` is npos: substr then stops at the end of the text, and the next
        // search finds nothing, which ends the loop.
        const std::size_t end = text.find_first_of(separators, begin);
        found.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(separators, end);
    }
    return found;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string_view trim(std::string_view text) { return platform::trimmed(text); }

std::optional<int> parseInt(std::string_view text) { return parseWhole<int>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseWhole<float>(text); }

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> found;
    for (const char byte : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx. In C3 A9 the first byte begins a piece
        // and the second joins it.
        const bool continuation = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (!continuation || found.empty()) found.emplace_back();
        found.back() += byte;
    }
    return found;
}
