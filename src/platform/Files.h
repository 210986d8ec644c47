#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Replaces the file durably, so that a crash leaves the old content or the new. Missing folders are made.
/// With a `backupPath` the old file moves there; a crash may then leave it under that name alone.
bool writeFileAtomically(const std::string& path, std::string_view content, const std::string& backupPath = {});

/// Where this user's progress and settings are kept. The folder may not exist yet.
std::string defaultDataFolder();

/// The folder of the running program.
std::string executableFolder();

/// Holds an advisory lock on `path` + ".lock" until destruction, so that copies of the game that share a file take
/// turns with it. An empty path locks nothing.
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
