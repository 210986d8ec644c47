#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The player's stored keys. A key holds one integer, float or text; asking for another type gives the fallback.
/// All calls belong to one thread; the disk is written from a thread of the store's own.
class SettingsStore {
public:
    /// A store that lives in memory only.
    SettingsStore();
    /// Loads the store kept in `folder`, or its previous good copy when the newest is damaged. Never throws.
    explicit SettingsStore(const std::string& folder);
    SettingsStore(SettingsStore&&) noexcept;
    SettingsStore& operator=(SettingsStore&&) noexcept;
    /// Waits for the saves that were asked for; later changes are dropped.
    ~SettingsStore();

    bool has(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// The value of any type, as text.
    std::optional<std::string> asText(std::string_view key) const;
    /// Every key, sorted.
    std::vector<std::string> keys() const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void erase(std::string_view key);
    void clear();

    /// Has the present values written, without waiting for the disk. Saves that pile up become one.
    void save();
    /// Saves, and waits until the disk has the values or has refused them.
    void flush();
    /// Whether the latest attempt to write failed.
    bool failing() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace platform
