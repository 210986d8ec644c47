/*
 * Prints messages to stderr and gathers errors under a mutex until takeLoggedErrors() hands them
 * over.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace {

/// An error that repeats every frame must not fill the memory or the terminal.
constexpr std::size_t mostErrorBytesKept = 16'000;

std::atomic<bool> verboseLog = false;
std::mutex errorsMutex;
std::string errors, lastError;

}  // namespace

void logDebug(std::string_view text) {
    if (verboseLog) fmt::print(stderr, "debug: {}\n", text);
}

void logError(std::string_view text) {
    const std::lock_guard lock(errorsMutex);
    // Only repeats in a row are dropped: A, A, B, A gives A, B, A.
    if (text == lastError) return;
    lastError = text;
    fmt::print(stderr, "error: {}\n", text);
    if (errors.size() < mostErrorBytesKept) errors.append(text).push_back('\n');
}

void setVerboseLog(bool verbose) { verboseLog = verbose; }

std::string takeLoggedErrors() {
    const std::lock_guard lock(errorsMutex);
    // Forgotten too, so that an error which goes on is reported again after each call.
    lastError.clear();
    return std::exchange(errors, {});
}
