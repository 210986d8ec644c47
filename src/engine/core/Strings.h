#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Keeps empty pieces: "a##" has three.
std::vector<std::string> split(std::string_view text, char separator);
/// The non-empty pieces between any of `separators`.
std::vector<std::string_view> words(std::string_view text, std::string_view separators = " \t\r\n");
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view trim(std::string_view text);
inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

/// Nothing unless the whole text is the number.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

/// The code points of UTF-8 text, each as a text of its own.
std::vector<std::string> characters(std::string_view text);
