#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// More than any file that the game reads can hold, unless the reader knows better.
inline constexpr std::size_t mostFileBytes = std::size_t{64} << 20;

/// The whole file, or nothing when it is missing or cannot be used. What is no regular file (a device, a pipe, a
/// folder) or holds more than `maxBytes` is refused unread. For a file that is there but not read, `why` says why;
/// for a missing one it is left empty.
std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes = mostFileBytes,
                                    std::string* why = nullptr);

/// Replaces the file durably, so that a crash leaves the old content or the new. Missing folders are made. The new
/// content is written under a name of its own beside the file first, which follows no link that was put in its way.
/// With a `backupPath` the old file moves there; a crash may then leave it under that name alone. On failure `errno`
/// tells why.
bool writeFileAtomically(const std::string& path, std::string_view content, const std::string& backupPath = {});

/// Removes what writes of `path` that never finished left beside it. Only for a file that no other process writes.
void removeUnfinishedWrites(const std::string& path);

/// Moves a file that cannot be used to a name that no earlier one has ("NAME.damaged", "NAME.damaged2", ...), where
/// nothing takes it for a good copy or writes over it. Gives that name, or nothing when the move failed.
std::optional<std::string> keepAside(const std::string& path);

/// Where this user's progress and settings are kept. The folder may not exist yet.
std::string defaultDataFolder();

/// The folder of the running program.
std::string executableFolder();

/// Holds an advisory lock on `path` + ".lock" until destruction, so that copies of the game that share a file take
/// turns with it. An empty path locks nothing, and neither does a link put in the lock's place.
class SharedFileLock {
public:
    explicit SharedFileLock(const std::string& path);
    SharedFileLock(const SharedFileLock&) = delete;
    SharedFileLock& operator=(const SharedFileLock&) = delete;
    ~SharedFileLock();

private:
    int descriptor = -1;
};

/// Claims a data folder (making it if need be) until destruction or the end of the process.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Whether someone else had the folder first. A folder that cannot be written is not taken.
    bool takenByAnother() const { return taken; }

private:
    int descriptor = -1;
    bool taken = false;
};

}  // namespace platform
