#pragma once

#include "engine/core/Component.h"

/// One row of a friends' board.
struct scoreAndIndex {
    /// The index of a player who has no record in the friends' list.
    static constexpr int unlisted = -1;

    int score;
    /// In `FacebookManager::ListaStructPrijatelja`.
    int index;
};

/// The five best scores on one level among the player and their friends: the prefab "level/FriendsBoard".
/// A slot that nobody fills invites a friend, and a player who is not among the five takes the last one.
class FriendsBoard : public Component {
public:
    static constexpr int slotCount = 5;

    /// `level` is a number from 1 to 120. `ownBest` counts for the player when the cloud knows of less.
    void getFriendsScoresOnLevel(int level, int ownBest);

private:
    /// Without a `row` the slot shows its invitation.
    void fill(int slot, const scoreAndIndex* row, int place);
};
