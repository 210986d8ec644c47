#pragma once

#include <string>
#include <vector>

namespace platform {

/// Something the game should hear of the files it keeps: a damaged file moved aside, a file refused, a save that
/// failed. `log` goes to the debug log; `player`, when there is one, is shown to the player.
struct Notice {
    std::string log;
    std::string player{};
};

/// From any thread.
void tell(Notice notice);
/// Tells `notice` the first time that `key` comes, and not again: for a fault that every later use meets anew.
void tellOnce(const std::string& key, Notice notice);
/// What was told since the last call, oldest first.
std::vector<Notice> takeNotices();

}  // namespace platform
