#include "platform/SettingsStore.h"

#include <filesystem>

#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/StoreFormat.h"

namespace platform {
namespace {

/// Moves a file to a name that no earlier damaged file has.
void keepAside(const std::string& path) {
    std::error_code ignored;
    std::string aside = path + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside, ignored); ++copy)
        aside = path + ".damaged" + std::to_string(copy);
    std::filesystem::rename(path, aside, ignored);
}

/// A file that is there but of no use is moved away, so that no save takes it for a good copy or overwrites it.
std::optional<StoredValues> loadOrKeepAside(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return std::nullopt;
    auto values = decodeStore(readFile(path).value_or(""));
    if (!values) keepAside(path);
    return values;
}

}  // namespace

struct SettingsStore::State {
    StoredValues values;
    bool unsaved = false;
    std::optional<BackgroundWriter> writer;

    template <class T>
    const T* find(std::string_view key) const {
        const auto entry = values.find(key);
        return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    }

    void set(std::string_view key, StoredValue value) {
        const auto entry = values.find(key);
        if (entry != values.end() && entry->second == value) return;
        values.insert_or_assign(std::string(key), std::move(value));
        unsaved = true;
    }
};

SettingsStore::SettingsStore() : state(std::make_unique<State>()) {}

SettingsStore::SettingsStore(const std::string& folder) : SettingsStore() {
    const std::string newest = std::filesystem::path(folder) / "progress.sav";
    const std::string previous = newest + ".previous";
    auto values = loadOrKeepAside(newest);
    state->unsaved = !values;
    if (!values) values = loadOrKeepAside(previous);
    if (values) state->values = std::move(*values);
    state->writer.emplace(newest, previous);
}

SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;
SettingsStore::~SettingsStore() = default;

bool SettingsStore::has(std::string_view key) const { return state->values.contains(key); }

int SettingsStore::getInt(std::string_view key, int fallback) const {
    const int* value = state->find<int>(key);
    return value ? *value : fallback;
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
    const float* value = state->find<float>(key);
    return value ? *value : fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = state->find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<std::string> SettingsStore::asText(std::string_view key) const {
    const auto entry = state->values.find(key);
    if (entry == state->values.end()) return std::nullopt;
    return toText(entry->second);
}

std::vector<std::string> SettingsStore::keys() const {
    std::vector<std::string> result;
    result.reserve(state->values.size());
    for (const auto& entry : state->values) result.push_back(entry.first);
    return result;
}

void SettingsStore::setInt(std::string_view key, int value) { state->set(key, value); }

void SettingsStore::setFloat(std::string_view key, float value) { state->set(key, value); }

void SettingsStore::setString(std::string_view key, std::string_view value) { state->set(key, std::string(value)); }

void SettingsStore::erase(std::string_view key) {
    if (state->values.erase(std::string(key)) > 0) state->unsaved = true;
}

void SettingsStore::clear() {
    state->values.clear();
    state->unsaved = true;
}

void SettingsStore::save() {
    if (!state->writer || !(state->unsaved || failing())) return;
    state->writer->write(encodeStore(state->values));
    state->unsaved = false;
}

void SettingsStore::flush() {
    if (!state->writer) return;
    // A write still under way may yet fail, and then deserves another try.
    state->writer->waitUntilIdle();
    save();
    state->writer->waitUntilIdle();
}

bool SettingsStore::failing() const { return state->writer && state->writer->failing(); }

}  // namespace platform
