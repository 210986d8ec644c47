/*
 * Reads settings from lines of the form "key = value" and looks them up by key. `load` reads the
 * file and `parse` splits it up, while `flag` interprets the stored text when it is asked for. A
 * missing key, or a flag whose word is not known, gives the caller's fallback.
 */
#include "platform/Config.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/Files.h"
#include "platform/Notices.h"
#include "platform/Text.h"

namespace platform {
namespace {

/// Far more than anyone writes by hand.
constexpr std::size_t mostBytes = std::size_t{1} << 20;

}  // namespace

Config Config::parse(std::string_view text) {
    // Some editors put this mark in front of UTF-8 text. Left there, it would become part of the
    // first key.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());

    Config config;
    std::istringstream lines{std::string(text)};
    for (std::string raw; std::getline(lines, raw);) {
        const std::string_view line = trimmed(raw);
        // The first '=' splits the line, so "a = b = c" sets a to "b = c". When a key comes twice,
        // the later line wins.
        const auto equals = line.find('=');
        if (line.starts_with('#') || equals == std::string_view::npos) continue;
        config.set(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
    }
    return config;
}

Config Config::load(const std::string& dataFolder) {
    const std::string path = dataFolder + "/settings.ini";
    std::string why;
    const auto text = readFile(path, mostBytes, &why);
    if (!why.empty()) tell({fmt::format("No settings are taken from {}, since {}", path, why)});
    // A file that gives no text counts as an empty one, so the fallbacks apply.
    return parse(text.value_or(""));
}

std::string Config::text(std::string_view key, std::string_view fallback) const {
    const auto entry = values.find(key);
    return entry == values.end() ? std::string(fallback) : entry->second;
}

bool Config::flag(std::string_view key, bool fallback) const {
    std::string word = text(key);
    // tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word == "true" || word == "yes" || word == "on" || word == "1") return true;
    if (word == "false" || word == "no" || word == "off" || word == "0") return false;
    return fallback;
}

void Config::set(std::string_view key, std::string_view value) { values[std::string(key)] = value; }

void Config::erase(std::string_view key) {
    if (const auto entry = values.find(key); entry != values.end()) values.erase(entry);
}

}  // namespace platform
