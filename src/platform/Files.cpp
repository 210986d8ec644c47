#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t ownerOnly = 0600;

bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeDurably(const std::string& path, std::string_view content) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly);
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, content) && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && written;
}

int openFolder(const fs::path& folder) { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

/// A rename outlives a power cut only once its folder is on the disk. Some file systems cannot do this.
void syncFolder(const fs::path& folder) {
    const int descriptor = openFolder(folder);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

/// A failure shows when the folder is used.
void makeFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string content;
    std::array<char, 1 << 16> block;
    ssize_t count = 0;
    do {
        count = ::read(descriptor, block.data(), block.size());
        if (count > 0) content.append(block.data(), static_cast<std::size_t>(count));
    } while (count > 0 || (count < 0 && errno == EINTR));
    ::close(descriptor);
    if (count < 0) return std::nullopt;
    return content;
}

bool writeFileAtomically(const std::string& path, std::string_view content, const std::string& backupPath) {
    const fs::path folder = fs::path(path).has_parent_path() ? fs::path(path).parent_path() : ".";
    makeFolder(folder);
    const std::string draft = path + ".new";
    const auto backUp = [&] {
        return backupPath.empty() || std::rename(path.c_str(), backupPath.c_str()) == 0 || errno == ENOENT;
    };
    if (!writeDurably(draft, content) || !backUp() || std::rename(draft.c_str(), path.c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

std::string defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return fs::path(data) / "marrowvale";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local/share/marrowvale";
}

std::string executableFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? "." : program.parent_path();
}

SharedFileLock::SharedFileLock(const std::string& path)
    : descriptor(path.empty() ? -1 : ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (descriptor >= 0) ::flock(descriptor, LOCK_EX);
}

SharedFileLock::~SharedFileLock() {
    if (descriptor >= 0) ::close(descriptor);
}

FolderLock::FolderLock(const std::string& folder) {
    makeFolder(folder);
    descriptor = openFolder(folder);
    if (descriptor < 0 || ::access(folder.c_str(), W_OK) != 0) return;
    taken = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace platform
