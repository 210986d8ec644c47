// Any bytes as a settings file: read without harm, and what it says of a key is what a lookup answers.

#include <cstdint>
#include <string_view>

#include "platform/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::Config config = platform::Config::parse(text);
    for (const char* key : {"probe_url", "rate_url", "mailing_list_host", "ads", "cloud", ""}) {
        const std::string value = config.text(key, "fallback");
        if (value.find('\n') != std::string::npos) __builtin_trap();
        config.flag(key);
    }
    return 0;
}
