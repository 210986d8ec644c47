// Any bytes as a save: read without harm, and whatever is accepted is saved and read back unchanged. Any values made
// of the bytes: saved and read back unchanged.

#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/StoreFormat.h"

namespace {

// Cuts the bytes into records of two header bytes, a key and a value. The bytes 2, 4, "ab", 0, 0,
// 0, 7 give a key length of 2, kind 0 and a value length of 4, so "ab" becomes the integer 7.
platform::StoredValues valuesOf(std::string_view bytes) {
    platform::StoredValues values;
    while (bytes.size() > 2) {
        // The unsigned 16 turns a negative char into a large unsigned number first, so the
        // remainder stays within 0 to 15.
        const std::size_t keyLength = static_cast<unsigned char>(bytes[0]) % 16, valueLength = bytes[1] % 16u;
        const int kind = static_cast<unsigned char>(bytes[0]) / 16 % 3;
        bytes.remove_prefix(2);
        const std::string_view key = bytes.substr(0, keyLength);
        // substr stops at the end of the input, so the key may be shorter than its stated length;
        // removing that length instead could run past the end.
        bytes.remove_prefix(key.size());
        const std::string_view value = bytes.substr(0, valueLength);
        bytes.remove_prefix(value.size());
        std::uint32_t raw = 0;
        for (const char c : value.substr(0, 4)) raw = raw << 8 | static_cast<unsigned char>(c);
        // A repeated key replaces the earlier value, even one of another type.
        if (kind == 0) values[std::string(key)] = static_cast<int>(raw);
        if (kind == 1) {
            float number = 0;
            // Copying the bits reaches every float, infinities and NaNs included.
            std::memcpy(&number, &raw, sizeof number);
            values[std::string(key)] = number;
        }
        if (kind == 2) values[std::string(key)] = std::string(value);
    }
    return values;
}

bool same(const platform::StoredValues& a, const platform::StoredValues& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a) {
        const auto found = b.find(key);
        // The type is compared first, because std::get below would throw on a different one.
        if (found == b.end() || found->second.index() != value.index()) return false;
        // A stored NaN reads back as a NaN, which equals nothing.
        if (const float* number = std::get_if<float>(&value); number && *number != *number) {
            if (std::get<float>(found->second) == std::get<float>(found->second)) return false;
        } else if (found->second != value) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Refusing arbitrary bytes is fine; only an accepted save has to survive the round trip.
    if (const auto accepted = platform::decodeStore(bytes)) {
        const auto again = platform::decodeStore(platform::encodeStore(*accepted));
        if (!again || !same(*again, *accepted)) __builtin_trap();
    }
    const platform::StoredValues made = valuesOf(bytes);
    const auto read = platform::decodeStore(platform::encodeStore(made));
    // Values built here must be accepted as well, so a refusal is a failure too.
    if (!read || !same(*read, made)) __builtin_trap();
    return 0;
}
