#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "gameplay/MissionTemplate.h"

class Renderer;

/// The mission table, and the missions of the level in play, which is won when all of them are met.
class MissionManager : public Component {
public:
    /// Fields: xmlName.
    static void describe(Type<MissionManager>& type);
    static Ref<MissionManager> Instance() { return storedOrFound(instance); }

    /// "Determine the mission": makes the record at index `level` the live one, and shows it in the island map's popup
    /// (`mapa`) or in the run's missions bar.
    static void OdrediMisiju(int level, bool mapa);
    /// For the tutorial, which has no missions and is no boss stage.
    static void clearMissions();
    /// The index of the record that serves every bonus level.
    static int bonusRecord() { return totalMissions - 1; }

    // Each takes the run's count so far, and does nothing unless the run has that mission.
    void BaboonEvent(int count) { report(&MissionTemplate::baboons, count); }
    void Fly_BaboonEvent(int count) { report(&MissionTemplate::fly_baboons, count); }
    void Boomerang_BaboonEvent(int count) { report(&MissionTemplate::boomerang_baboons, count); }
    void GorillaEvent(int count) { report(&MissionTemplate::gorilla, count); }
    void Fly_GorillaEvent(int count) { report(&MissionTemplate::fly_gorilla, count); }
    /// Spear gorillas.
    void Koplje_GorillaEvent(int count) { report(&MissionTemplate::koplje_gorilla, count); }
    void DiamondEvent(int count) { report(&MissionTemplate::diamonds, count); }
    void CoinEvent(int count) { report(&MissionTemplate::coins, count); }
    void BarrelEvent(int count) { report(&MissionTemplate::barrels, count); }
    void RedDiamondEvent(int count) { report(&MissionTemplate::red_diamonds, count); }
    void BlueDiamondEvent(int count) { report(&MissionTemplate::blue_diamonds, count); }
    void GreenDiamondEvent(int count) { report(&MissionTemplate::green_diamonds, count); }
    /// Every tenth metre also earns points.
    void DistanceEvent(float currentDistance);

    /// Ends the power-ups and starts the hero's finish, once a level.
    void MissionComplete();
    void NotifyFinish();
    /// "Determine the language": there is nothing to do, as descriptions are picked when they are shown.
    void OdrediJezik() {}

    std::string xmlName = "Missions.xml";

    static inline Ref<MissionManager> instance;
    /// By level index, and then the bonus record.
    static inline std::vector<MissionTemplate> missions;
    static inline int totalMissions = 0;

    static inline bool activeBaboonsMission = false, activeFly_BaboonsMission = false,
                       activeBoomerang_BaboonsMission = false, activeGorillaMission = false,
                       activeFly_GorillaMission = false, activeKoplje_GorillaMission = false,
                       activeDiamondsMission = false, activeCoinsMission = false, activeDistanceMission = false,
                       activeBarrelsMission = false, activeRedDiamondsMission = false,
                       activeBlueDiamondsMission = false, activeGreenDiamondsMission = false;
    /// Missions still open.
    static inline int NumberOfQuests = 0;
    /// The index of the live record.
    static inline int currentLevel = 0;
    static inline int points3Stars = 0;
    static inline bool missionsComplete = false;
    /// "Has set the finish" going.
    static inline bool postavioFinish = false;
    /// The last distance that earned points.
    static inline float previousDistance = 0;

private:
    static constexpr int slotCount = 3;

    void onAwake() override;
    Routine loadTable();
    void report(int MissionTemplate::*target, int count);
    /// "Determine the icons on the map", and those of the run.
    static void OdrediIkoniceNaMapi(int level);
    static void OdrediIkonice(int level);
    /// Moves the popup's rows so that the `rows` in use stand in the middle of the space of all the slots.
    static void centreRows(const Object& popup, int rows);

    /// "Active mission icon" of each slot of the map's popup.
    static inline std::array<Ref<Renderer>, slotCount> aktivnaIkonicaMisija;
};
