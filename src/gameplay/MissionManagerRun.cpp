/*
 * Keeps count of the missions during a run and starts the finish when none is left open.
 * OdrediIkonice builds a Counter for each active kind and keeps them in the LiveMissions service;
 * the events then reach theirs through `report`, which looks it up by its target member. Each
 * mission met lowers NumberOfQuests, and at zero MissionComplete hands over to the hero. The flags
 * and NumberOfQuests must already be set when the counters are built.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Service.h"
#include "engine/text/TextMesh.h"
#include "gameplay/LevelFactory.h"
#include "gameplay/Manage.h"
#include "gameplay/MissionKinds.h"
#include "gameplay/MissionManager.h"
#include "gameplay/MonkeyController2D.h"
#include "ui/Labels.h"

namespace {

constexpr Color metColor{0.45f, 1, 0.25f};
constexpr int metresPerAward = 10, pointsPerAward = 10;

/// Where the bar's three slots stand for one, two and three missions. The spare ones wait above the screen.
constexpr Vec3 spare{0, 7, 0};
constexpr Vec3 slotPlaces[][3] = {
    {{7, 0, 0}, spare, spare},
    {{4.5f, 0, 0}, {10.5f, 0, 0}, spare},
    {{1, 0, 0}, {7, 0, 0}, {13, 0, 0}},
};

/// One mission of the run. A fourth one has no slot, and so no texts.
struct Counter {
    // Points into the constant `missionKinds` array, so it outlives every counter.
    const MissionKind* kind;
    int target;
    bool met = false;
    Ref<TextMesh> countText = {}, targetText = {};

    // Null for a kind without a quota, and also when there is no level factory.
    MissionQuota* quota() const {
        return kind->quota && LevelFactory::instance ? &(*LevelFactory::instance.*kind->quota) : nullptr;
    }

    void show(int count) const {
        if (!countText) return;
        // 3 of 5 reads "3/5", while a split kind shows just "3" beside a target that is written
        // once.
        const std::string text = kind->split ? std::to_string(count) : fmt::format("{}/{}", count, target);
        // Distance is reported every frame, mostly unchanged, so the label is set only when its
        // text differs.
        if (countText->text() != text) setLabel(*countText, text, Fit::Off);
    }

    void meet() {
        met = true;
        if (MissionQuota* forced = quota(); forced && kind->releasesQuota) forced->state = MissionQuota::State::Normal;
        for (const Ref<TextMesh>& text : {countText, targetText})
            if (text) text->color = metColor;
    }

    void putInSlot(const Object& bar, int number) {
        Object& slot = bar.at(fmt::format("Mission{}", number));
        // Icon and field are looked up under the bar before the loop below moves them into the
        // slot.
        Object& icon = bar.at("MissionIcons").at(kind->hudIcon);
        Object& field = bar.at(fmt::format("{} Mission{}", kind->split ? "TextFieldSplit" : "TextField", number));
        for (Object* part : {&icon, &field}) {
            part->setParent(&slot);
            part->setActive(true);
        }
        // Relative to the slot, so it has to follow setParent.
        field.setLocalPosition({0, 0, -0.1f});

        const Object& texts = field.child(0);
        if (kind->split) {
            countText = texts.get<TextMesh>("Current Number");
            targetText = texts.get<TextMesh>("Target Number");
            setNumber(*targetText, target);
        } else {
            countText = texts.child(0).get<TextMesh>();
        }
        show(0);
    }
};

/// The missions of the run in play. They end with its scene, whose bar shows them.
struct LiveMissions : Service {
    Ref<Object> bar;
    std::vector<Counter> counters;

    // Null when the run has no such mission or the bar is not there. The pointer holds only until
    // `counters` changes.
    Counter* find(int MissionTemplate::*target) {
        const auto found = std::ranges::find(counters, target, [](const Counter& one) { return one.kind->target; });
        return bar && found != counters.end() ? &*found : nullptr;
    }
};

}  // namespace

void MissionManager::OdrediIkonice(int level) {
    Object& bar = sceneObject("_GameManager/Gameplay Scena Interface/_TopMissions");
    LiveMissions& live = service<LiveMissions>();
    live.bar = bar;
    live.counters.clear();
    for (const MissionKind& kind : missionKinds) {
        if (!*kind.active) continue;
        // The reference is good for this pass only, as the next emplace_back may move the
        // counters.
        Counter& counter = live.counters.emplace_back(Counter{&kind, missions[level].*kind.target});
        // The new size is the slot number, counted from one. A fourth mission gets no slot but
        // must still be met.
        if (const int slot = static_cast<int>(live.counters.size()); slot <= slotCount) counter.putInSlot(bar, slot);
        // An active kind has a target above zero, so the quota's division is sound. A target of 2
        // gives a step of 3.5, due in chunks 3 and 7.
        if (MissionQuota* quota = counter.quota()) quota->setTarget(counter.target);
    }
    // `slotPlaces` has rows for one to three missions only; for other counts the slots stay where
    // they are.
    if (NumberOfQuests < 1 || NumberOfQuests > slotCount) return;
    for (int slot = 0; slot < slotCount; ++slot)
        bar.at(fmt::format("Mission{}", slot + 1)).setLocalPosition(slotPlaces[NumberOfQuests - 1][slot]);
}

void MissionManager::report(int MissionTemplate::*target, int count) {
    Counter* counter = service<LiveMissions>().find(target);
    if (!counter) return;
    counter->show(count);
    // A count may jump past the target and goes on being reported afterwards. `met` lets a target
    // of 5 lower NumberOfQuests at 5 but not again at 6.
    if (count >= counter->target && !counter->met) {
        counter->meet();
        --NumberOfQuests;
    }
    if (NumberOfQuests <= 0) MissionComplete();
}

void MissionManager::DistanceEvent(float currentDistance) {
    if (!service<LiveMissions>().find(&MissionTemplate::distance)) return;
    // The controller sends whole numbers, so the exact comparison works. Standing at 20 for many
    // frames pays once, and 0 pays nothing because previousDistance starts there.
    if (std::fmod(currentDistance, metresPerAward) == 0 && currentDistance != previousDistance) {
        Manage::addPoints(pointsPerAward);
        previousDistance = currentDistance;
    }
    report(&MissionTemplate::distance, static_cast<int>(currentDistance));
}

void MissionManager::MissionComplete() {
    // `report` calls this again for every count that arrives after the last mission is met.
    if (postavioFinish) return;
    MonkeyController2D::Instance()->invincible = true;
    Manage::pauseEnabled = false;
    for (const int powerUp : {Manage::Magnet, Manage::DoubleCoins, Manage::Shield})
        Manage::Instance()->ApplyPowerUp(-powerUp);
    // Set before the hero is told, so that a report arriving during the finish stops at the check
    // above.
    postavioFinish = missionsComplete = true;
    NotifyFinish();
}

void MissionManager::NotifyFinish() { MonkeyController2D::Instance()->Finish(); }
