/*
 * Keeps typed values in memory under text keys and has a background writer put them on disk as one
 * encoded text. Construction reads the newest save, falls back to the previous copy, and starts
 * the writer once both have been dealt with. Setters change memory and an unsaved flag; save hands
 * the writer a complete encoding when there is something to write, and flush puts a wait before
 * and after that. A store built without a folder has no writer, so its saves and flushes do
 * nothing.
 */
#include "platform/SettingsStore.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/Notices.h"
#include "platform/StoreFormat.h"

namespace platform {
namespace {

/// Far more than a save comes to.
constexpr std::size_t mostSaveBytes = std::size_t{8} << 20;

/// A file that is there but of no use is moved away, so that no save takes it for a good copy or overwrites it, and
/// the debug log hears why. `damaged` is then where it is.
std::optional<StoredValues> loadOrKeepAside(const std::string& path, std::optional<std::string>& damaged) {
    std::error_code ignored;
    // Anything at all, a link that leads nowhere too.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) return std::nullopt;
    std::string why;
    const auto text = readFile(path, mostSaveBytes, &why);
    auto values = text ? decodeStore(*text) : std::nullopt;
    if (values) return values;
    // The read gave no reason of its own: either there is text that did not decode, or the path
    // exists but yielded no file, as a link without a target does.
    if (why.empty()) why = text ? "it is cut short or altered" : "it leads nowhere";
    const auto aside = keepAside(path);
    // When the move fails the file is still at its old path, so that is the place to report.
    damaged = aside.value_or(path);
    tell({fmt::format("The save {} is not used, since {}: {}", path, why,
                      aside ? "it is kept as " + *aside : std::string("it could not be moved aside"))});
    return std::nullopt;
}

}  // namespace

struct SettingsStore::State {
    StoredValues values;
    bool unsaved = false;
    std::optional<BackgroundWriter> writer;

    // Null stands for a missing key and for one of another type alike, so the getters need one
    // test to reach their fallback. The pointer leads into the map and is good only until that
    // entry is changed or erased.
    template <class T>
    const T* find(std::string_view key) const {
        const auto entry = values.find(key);
        return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    }

    void set(std::string_view key, StoredValue value) {
        const auto entry = values.find(key);
        // Variants are equal only when they hold the same type and value: int 1 over int 1 causes
        // no write, while int 1 over float 1 counts as a change.
        if (entry != values.end() && entry->second == value) return;
        values.insert_or_assign(std::string(key), std::move(value));
        unsaved = true;
    }
};

SettingsStore::SettingsStore() : state(std::make_unique<State>()) {}

SettingsStore::SettingsStore(const std::string& folder) : SettingsStore() {
    const std::string newest = std::filesystem::path(folder) / "progress.sav";
    const std::string previous = newest + ".previous";
    // Nobody else writes in a data folder that is in use.
    removeUnfinishedWrites(newest);
    std::optional<std::string> damaged;
    auto values = loadOrKeepAside(newest, damaged);
    // Without a usable newest file the store counts as unsaved even if the previous copy loads, so
    // the next save writes a newest file again though no value has changed.
    state->unsaved = !values;
    if (!values) values = loadOrKeepAside(previous, damaged);
    // When neither file exists `damaged` stays empty, and a first start passes without a notice.
    if (values) {
        state->values = std::move(*values);
    } else if (damaged) {
        tell({"No copy of the save can be read: the game starts afresh",
              "Your progress could not be read.\nThe damaged save is kept as " + *damaged});
    }
    // Comes last, so that this store writes to neither path while they are being read or moved
    // aside.
    state->writer.emplace(newest, previous);
}

// Defaulted here, where State is complete, since unique_ptr needs the whole type to delete it. A
// store that was moved from has no state left and may only be assigned to or destroyed.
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
    // The flag is cleared when the values are handed over, not when the disk has them. After a
    // failed write it is therefore `failing` that lets the same values be tried again.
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
