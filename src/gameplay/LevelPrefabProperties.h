#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class SlotProperties;

/// A terrain chunk: a stretch of ground with slots, which the generator lays end to end with others.
class LevelPrefabProperties : public Component {
public:
    enum class State { Placed, CoolingDown, Free };
    using Slots = std::vector<Ref<SlotProperties>>;

    /// "Right border": the child where the next chunk begins, whose trigger the recycler reacts to.
    static constexpr std::string_view borderName = "__GranicaDesno";
    /// A chunk of this type follows only those that name it.
    static constexpr int invitedOnly = -10;

    static void describe(Type<LevelPrefabProperties>& type);

    /// Whether it may come in `level` after a chunk with this follower list.
    bool mayFollow(const std::vector<int>& followers, int level) const;

    /// "Free terrain".
    State slobodanTeren = State::Free;
    Slots enemiesSlots, environmentsSlots, coinsSlots, specialSlots;
    int minimumLevel = 1, maximumLevel = 120;
    /// "Terrain type".
    int tipTerena = 0;
    /// "May hook on": the terrain types that may follow it. Empty admits any type at any level.
    std::vector<int> moguDaSeNakace;

private:
    void onAwake() override;
};
