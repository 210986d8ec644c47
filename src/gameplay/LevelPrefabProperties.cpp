/*
 * Collects a chunk's slots from its four holder objects and decides whether the chunk may be laid
 * after another. The slot lists stay empty until onAwake has run.
 */
#include "gameplay/LevelPrefabProperties.h"

#include "engine/scene/Type.h"
#include "gameplay/SlotProperties.h"

namespace {

LevelPrefabProperties::Slots slotsOf(const Object& holder) {
    LevelPrefabProperties::Slots slots;
    for (const Object* child : holder.children()) slots.emplace_back(child->get<SlotProperties>());
    return slots;
}

}  // namespace

void LevelPrefabProperties::describe(Type<LevelPrefabProperties>& type) {
    type.field("minimumLevel", &LevelPrefabProperties::minimumLevel)
        .field("maximumLevel", &LevelPrefabProperties::maximumLevel)
        .field("tipTerena", &LevelPrefabProperties::tipTerena)
        .field("moguDaSeNakace", &LevelPrefabProperties::moguDaSeNakace);
}

bool LevelPrefabProperties::mayFollow(const std::vector<int>& followers, int level) const {
    if (followers.empty()) return tipTerena != invitedOnly;
    // The level range counts only when there is a follower list, and includes both ends: with 3 to
    // 10, level 10 passes and 11 does not.
    return std::ranges::count(followers, tipTerena) > 0 && minimumLevel <= level && level <= maximumLevel;
}

void LevelPrefabProperties::onAwake() {
    enemiesSlots = slotsOf(at("Enemies_Slots"));
    environmentsSlots = slotsOf(at("Environment_Slots"));
    coinsSlots = slotsOf(at("CoinsStart_Slots"));
    specialSlots = slotsOf(at("Special_Slots"));
}
