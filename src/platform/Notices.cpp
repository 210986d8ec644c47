/*
 * Keeps notices in one bounded list behind a mutex, which takeNotices empties in a single
 * exchange.
 */
#include "platform/Notices.h"

#include <mutex>
#include <set>
#include <utility>

namespace platform {
namespace {

/// Beyond this the oldest are dropped, should nobody take them.
constexpr std::size_t mostKept = 64;

std::mutex mutex;
std::vector<Notice> told;
std::set<std::string> toldKeys;

// Takes no lock itself, so the caller must already hold the mutex.
void keep(Notice notice) {
    if (told.size() >= mostKept) told.erase(told.begin());
    told.push_back(std::move(notice));
}

}  // namespace

void tell(Notice notice) {
    const std::lock_guard lock(mutex);
    keep(std::move(notice));
}

void tellOnce(const std::string& key, Notice notice) {
    const std::lock_guard lock(mutex);
    // Keys outlast takeNotices, so a repeated key stays silent even after its notice was taken.
    if (toldKeys.insert(key).second) keep(std::move(notice));
}

std::vector<Notice> takeNotices() {
    const std::lock_guard lock(mutex);
    return std::exchange(told, {});
}

}  // namespace platform
