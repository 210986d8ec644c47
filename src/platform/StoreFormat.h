#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// Numbers take the shortest form that reads back exactly, in any locale.
std::string toText(const StoredValue& value);

/// The text of a save: a heading, one "type, key, value" line a key with tabs between, and a checksum of all that.
std::string encodeStore(const StoredValues& values);

/// Nothing when the text is cut short, altered or not a save at all.
std::optional<StoredValues> decodeStore(std::string_view text);

}  // namespace platform
