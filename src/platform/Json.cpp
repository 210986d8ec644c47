/*
 * Measures the nesting of the raw text first and runs nlohmann's parser only on what passes.
 */
#include "platform/Json.h"

namespace platform {
namespace {

bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        // Brackets inside a string do not nest, and an escaped quote does not end it.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Level 32 passes and level 33 is refused.
            if (++depth > mostJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

nlohmann::json parseJson(std::string_view text) {
    if (nestsTooDeep(text)) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace platform
