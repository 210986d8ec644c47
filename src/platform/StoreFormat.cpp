/*
 * Turns stored values into a checked text and back. Encoding writes a heading, one line for each
 * value with type, key and content parted by tabs, and a last line with a checksum over everything
 * before it. Decoding needs the heading and checksum to match and every line to parse, so it gives
 * the whole store or nothing. Escapes keep tabs and line breaks within keys and texts from being
 * taken for separators.
 */
#include "platform/StoreFormat.h"

#include <fmt/format.h>
#include <zlib.h>

#include <array>
#include <charconv>

namespace platform {
namespace {

// Must match exactly when read, so changing it makes existing saves unreadable.
constexpr std::string_view heading = "Marrowvale progress 1\n";
/// In the order of StoredValue's alternatives.
constexpr std::array<std::string_view, 3> typeNames = {"int", "float", "text"};
/// Each character of the first is written as a backslash and the matching one of the second.
constexpr std::string_view specials = "\\\t\n";
constexpr std::string_view escapes = "\\tn";

// The zero padding gives the line a fixed length of 15 characters, which `decodeStore` relies on
// to find where the values end.
std::string checksumLine(std::string_view text) {
    return fmt::format("crc32 {:08x}\n", crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size()));
}

std::string escape(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const auto special = specials.find(c);
        if (special == std::string_view::npos) {
            result += c;
        } else {
            result += {'\\', escapes[special]};
        }
    }
    return result;
}

std::string unescape(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash before an unknown character is dropped and the character kept; one at the
        // very end stays as it is.
        const auto special = text[i] == '\\' && i + 1 < text.size() ? escapes.find(text[++i]) : std::string_view::npos;
        result += special == std::string_view::npos ? text[i] : specials[special];
    }
    return result;
}

/// Cuts off and returns what stands before the next `separator`.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // Without a separator the whole text is the piece, and the minimum keeps the step over the
    // separator from passing the end.
    text.remove_prefix(std::min(text.size(), piece.size() + 1));
    return piece;
}

template <class Number>
std::optional<StoredValue> parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Reading must reach the end: from_chars alone would take "12x" as 12.
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    return number;
}

std::optional<StoredValue> parseValue(std::string_view type, std::string_view text) {
    if (type == typeNames[0]) return parseNumber<int>(text);
    if (type == typeNames[1]) return parseNumber<float>(text);
    if (type == typeNames[2]) return unescape(text);
    return std::nullopt;
}

}  // namespace

std::string toText(const StoredValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::string encodeStore(const StoredValues& values) {
    std::string text(heading);
    for (const auto& [key, value] : values) {
        text += fmt::format("{}\t{}\t{}\n", typeNames[value.index()], escape(key), escape(toText(value)));
    }
    return text + checksumLine(text);
}

std::optional<StoredValues> decodeStore(std::string_view text) {
    const std::size_t checksumSize = checksumLine({}).size();
    if (text.size() < heading.size() + checksumSize || !text.starts_with(heading)) return std::nullopt;
    std::string_view lines = text.substr(0, text.size() - checksumSize);
    if (!text.ends_with(checksumLine(lines))) return std::nullopt;

    lines.remove_prefix(heading.size());
    StoredValues values;
    while (!lines.empty()) {
        std::string_view line = takeUntil(lines, '\n');
        const std::string_view type = takeUntil(line, '\t');
        const std::string_view key = takeUntil(line, '\t');
        auto value = parseValue(type, line);
        if (!value) return std::nullopt;
        // Should a key occur twice, the later line wins.
        values.insert_or_assign(unescape(key), std::move(*value));
    }
    return values;
}

}  // namespace platform
