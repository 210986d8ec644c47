#pragma once

#include <array>
#include <string_view>

/// The suffixes of all per-language resources, in the order of the flags (the first is flag 1) and of the
/// descriptions in a mission record.
inline constexpr std::array<std::string_view, 15> languageCodes = {
    "_en", "_us", "_es", "_ru", "_pt", "_br", "_fr", "_th", "_ch", "_tch", "_de", "_it", "_srb", "_tr", "_ko"};

inline constexpr std::string_view defaultLanguage = languageCodes.front();
