/*
 * Saves text to a file on a separate thread, so that `write` does not wait for the disk. `write`
 * leaves its content in `pending` and wakes `run`, which takes it out and writes it with the mutex
 * released. One condition variable announces both new work and finished work, so a waiter checks
 * its own condition.
 */
#include "platform/BackgroundWriter.h"

#include <fmt/format.h>

#include <system_error>
#include <utility>

#include "platform/Files.h"
#include "platform/Notices.h"

namespace platform {

BackgroundWriter::BackgroundWriter(std::string path, std::string backupPath)
    : path(std::move(path)), backupPath(std::move(backupPath)), thread([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    thread.join();
}

void BackgroundWriter::write(std::string content) {
    const std::lock_guard lock(mutex);
    pending = std::move(content);
    changed.notify_all();
}

void BackgroundWriter::waitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !pending && !writing; });
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return pending || closing; });
        // Pending content comes before closing, so the destructor's join waits for the last write.
        if (!pending) return;
        const std::string content = *std::exchange(pending, std::nullopt);
        writing = true;
        lock.unlock();
        const bool written = writeFileAtomically(path, content, backupPath);
        // Read at once, before another call can change errno.
        const std::error_code why(errno, std::generic_category());
        // `failed` still holds the previous result, so a run of failures is told once.
        if (!written && !failed) tell({fmt::format("The progress cannot be saved in {}: {}", path, why.message())});
        if (written && failed) tell({"The progress is saved in " + path + " again"});
        failed = !written;
        lock.lock();
        writing = false;
        changed.notify_all();
    }
}

}  // namespace platform
