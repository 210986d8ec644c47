#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

/// Replaces one file from a thread of its own. Of the contents handed in during a write, only the last is written.
class BackgroundWriter {
public:
    /// Each write moves the file it replaces to `backupPath`, if that is given.
    BackgroundWriter(std::string path, std::string backupPath);
    /// Finishes what was handed in.
    ~BackgroundWriter();

    void write(std::string content);
    void waitUntilIdle();
    /// Whether the latest write failed.
    bool failing() const { return failed; }

private:
    void run();

    const std::string path;
    const std::string backupPath;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> pending;
    bool writing = false;
    bool closing = false;
    std::atomic<bool> failed = false;
    std::thread thread;
};

}  // namespace platform
