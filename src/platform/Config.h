#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The hand-written settings of "settings.ini", described in docs/settings.md.
class Config {
public:
    /// Reads `key = value` lines. Lines that start with '#' or have no '=' are skipped.
    static Config parse(std::string_view text);
    /// The settings of a data folder; none when it has no such file.
    static Config load(const std::string& dataFolder);

    std::string text(std::string_view key, std::string_view fallback = {}) const;
    /// Reads true, yes, on, 1 and their opposites in any case; anything else gives the fallback.
    bool flag(std::string_view key, bool fallback = false) const;
    /// Changes the value in memory only.
    void set(std::string_view key, std::string_view value);
    /// As if the file had left the key out.
    void erase(std::string_view key);

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace platform
