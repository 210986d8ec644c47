/*
 * Reads and replaces whole files on Linux with plain system calls, and keeps processes apart with
 * `flock`. A write goes to a randomly named draft beside the target, is synced, and only then
 * renamed into place, after which the folder is synced too. Drafts left by a crash share one name
 * mark, by which `removeUnfinishedWrites` finds them. Both locks last as long as their open
 * descriptor, so the destructors only close it.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/Notices.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t ownerOnly = 0600;

// `write` may take only part of the content or be interrupted by a signal, so this goes on with
// what is left until nothing is. Empty content succeeds without a call.
bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

constexpr std::string_view draftMark = ".new-";

/// Makes a file of its own beside `path` for a new content: a link or a file that is already under the name it picks,
/// put there by a hand or by another writer, is never opened.
int makeDraft(const std::string& path, std::string& draft) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    constexpr int attempts = 8;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        draft = fmt::format("{}{}{:016x}", path, draftMark, random());
        // `O_EXCL` fails with EEXIST when the name is taken, even by a link, and only then is
        // another name drawn. A different error, such as a missing folder, would meet the next
        // name as well and ends the search.
        const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, ownerOnly);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

bool writeDurably(int descriptor, std::string_view content) {
    const bool written = writeAll(descriptor, content) && ::fsync(descriptor) == 0;
    // Closes in either case; an error that appears only at the close also fails the write.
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

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes, std::string* why) {
    const auto refuse = [why](std::string reason) -> std::optional<std::string> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (why) why->clear();
    // Without waiting: opening a pipe waits for a writer, for ever if none comes.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return errno == ENOENT ? std::nullopt : refuse(std::generic_category().message(errno));
    struct ::stat kind {};
    if (::fstat(descriptor, &kind) != 0 || !S_ISREG(kind.st_mode)) {
        ::close(descriptor);
        return refuse("it is no regular file");
    }
    const auto tooLarge = [&] { return refuse(fmt::format("it holds more than {} bytes", maxBytes)); };
    if (static_cast<std::uintmax_t>(kind.st_size) > maxBytes) {
        ::close(descriptor);
        return tooLarge();
    }
    std::string content;
    std::array<char, 1 << 16> block;
    ssize_t count = 0;
    // Stops at the end of the file, at a real error, or once the limit is passed, so a growing
    // file costs at most one block of 65536 bytes beyond `maxBytes`.
    do {
        count = ::read(descriptor, block.data(), block.size());
        if (count > 0) content.append(block.data(), static_cast<std::size_t>(count));
    } while ((count > 0 && content.size() <= maxBytes) || (count < 0 && errno == EINTR));
    // Saved because `close` may change `errno`.
    const int error = errno;
    ::close(descriptor);
    // It grew while it was read.
    if (content.size() > maxBytes) return tooLarge();
    if (count < 0) return refuse(std::generic_category().message(error));
    return content;
}

bool writeFileAtomically(const std::string& path, std::string_view content, const std::string& backupPath) {
    const fs::path folder = fs::path(path).has_parent_path() ? fs::path(path).parent_path() : ".";
    makeFolder(folder);
    std::string draft;
    const int descriptor = makeDraft(path, draft);
    if (descriptor < 0) return false;
    // A first write has no old file to move, so ENOENT is no failure here.
    const auto backUp = [&] {
        return backupPath.empty() || std::rename(path.c_str(), backupPath.c_str()) == 0 || errno == ENOENT;
    };
    // The order protects the old content: it is moved or replaced only after the draft is on the
    // disk, and the first step that fails keeps the later ones from running.
    if (!writeDurably(descriptor, content) || !backUp() || std::rename(draft.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(draft.c_str());
        // The cleanup must not hide the error that the caller is to read.
        errno = error;
        return false;
    }
    syncFolder(folder);
    return true;
}

void removeUnfinishedWrites(const std::string& path) {
    const fs::path file(path);
    // For "save.json" this matches names that begin with "save.json.new-".
    const std::string prefix = file.filename().string() + std::string(draftMark);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.has_parent_path() ? file.parent_path() : ".", error)) {
        std::error_code ignored;
        if (entry.path().filename().string().starts_with(prefix) &&
            entry.symlink_status(ignored).type() != fs::file_type::directory)
            fs::remove(entry.path(), ignored);
    }
}

std::optional<std::string> keepAside(const std::string& path) {
    std::error_code ignored;
    std::string aside = path + ".damaged";
    // A link counts as taken, even one that leads nowhere.
    for (int copy = 2; fs::exists(fs::symlink_status(aside, ignored)); ++copy)
        aside = path + ".damaged" + std::to_string(copy);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) return std::nullopt;
    return aside;
}

std::string defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, as the XDG rules ask; "/data" gives
    // "/data/marrowvale".
    if (data && *data == '/') return fs::path(data) / "marrowvale";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local/share/marrowvale";
}

std::string executableFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? "." : program.parent_path();
}

SharedFileLock::SharedFileLock(const std::string& path) {
    if (path.empty()) return;
    // The lock has a file of its own because `writeFileAtomically` puts a new file under `path`: a
    // lock on the old one would not hold back a process that opens the new one. It stays on the
    // disk after release.
    const std::string lock = path + ".lock";
    descriptor = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor >= 0) {
        ::flock(descriptor, LOCK_EX);
        return;
    }
    const std::string why =
        errno == ELOOP ? "it is a link, which is not followed" : std::generic_category().message(errno);
    tellOnce(lock,
             {fmt::format("The lock {} cannot be taken, since {}: other copies of the game do not wait for this one",
                          lock, why)});
}

SharedFileLock::~SharedFileLock() {
    if (descriptor >= 0) ::close(descriptor);
}

FolderLock::FolderLock(const std::string& folder) {
    makeFolder(folder);
    descriptor = openFolder(folder);
    if (descriptor < 0 || ::access(folder.c_str(), W_OK) != 0) return;
    // Does not wait. Only EWOULDBLOCK means another holder; a file system that cannot lock leaves
    // `taken` false.
    taken = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace platform
