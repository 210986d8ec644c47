#pragma once

#include <array>
#include <string>
#include <string_view>

#include "progress/Levels.h"

/// The states of every world's bonus chests, stored as "-1#0#1#-1_..." with one group a world.
class BonusChests {
public:
    static constexpr int perWorld = 4;
    enum class State { GateClosed = -1, GateOpen = 0, Collected = 1 };

    /// A gate whose value is missing or damaged is closed.
    explicit BonusChests(std::string_view text = {});

    /// A chest's `number` is 1 to 4 within its world.
    State state(int world, int number) const { return states_.at(world).at(number - 1); }
    void setState(int world, int number, State state) { states_.at(world).at(number - 1) = state; }
    std::string toString() const;

private:
    std::array<std::array<State, perWorld>, worldCount> states_;
};
