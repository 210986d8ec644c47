/*
 * Turns the stored text of the bonus chests into a table of states and back, with "_" between
 * worlds and "#" between chests.
 */
#include "progress/BonusChests.h"

#include "engine/core/Strings.h"
#include "progress/StoredNumbers.h"

BonusChests::BonusChests(std::string_view text) {
    constexpr int closed = static_cast<int>(State::GateClosed), collected = static_cast<int>(State::Collected);
    std::vector<std::string> groups = split(text, '_');
    // A short text is filled up with empty groups and surplus ones are dropped, so the loop can
    // index a group for each world.
    groups.resize(worldCount);
    for (int world = 0; world < worldCount; ++world)
        for (int chest = 0; chest < perWorld; ++chest)
            states_[world][chest] = static_cast<State>(numberInList(groups[world], chest, closed, collected));
}

std::string BonusChests::toString() const {
    std::vector<std::string> groups;
    for (const auto& world : states_) {
        std::vector<std::string> values;
        for (const State chest : world) values.push_back(std::to_string(static_cast<int>(chest)));
        groups.push_back(join(values, "#"));
    }
    return join(groups, "_");
}
