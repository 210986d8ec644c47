#include "platform/Notices.h"

#include <mutex>
#include <utility>

namespace platform {
namespace {

/// Beyond this the oldest are dropped, should nobody take them.
constexpr std::size_t mostKept = 64;

std::mutex mutex;
std::vector<Notice> told;

}  // namespace

void tell(Notice notice) {
    const std::lock_guard lock(mutex);
    if (told.size() >= mostKept) told.erase(told.begin());
    told.push_back(std::move(notice));
}

std::vector<Notice> takeNotices() {
    const std::lock_guard lock(mutex);
    return std::exchange(told, {});
}

}  // namespace platform
