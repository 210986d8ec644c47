#pragma once

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>
#include <optional>

/// A whole number of a reply that an int holds exactly. A fraction is none, and a bigger number would wrap round into
/// another.
inline std::optional<int> exactInt(const nlohmann::json& value) {
    if (!value.is_number_integer()) return {};
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() > INT_MAX
                                   : value.get<std::int64_t>() < INT_MIN || value.get<std::int64_t>() > INT_MAX)
        return {};
    return value.get<int>();
}
