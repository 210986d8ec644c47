/*
 * Loads the mission table into the static `missions` and makes one of its records the live one for
 * a level. OdrediMisiju wipes the previous level's state, raises the flag of each kind whose
 * target is above zero, and then fills either the map's popup or the run's bar. The flags and
 * NumberOfQuests it leaves behind are what both displays read, so they must be set first. Loading
 * is a routine, and levels can be chosen only once it has filled the table.
 */
#include "gameplay/MissionManager.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "gameplay/MissionKinds.h"
#include "progress/Download.h"
#include "progress/StagesParser.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"

void MissionManager::describe(Type<MissionManager>& type) {
    type.field("xmlName", &MissionManager::xmlName).method("NotifyFinish", &MissionManager::NotifyFinish);
}

void MissionManager::onAwake() {
    instance = this;
    object().setName("MissionManager");
    object().keepAcrossScenes();
    start(loadTable());
}

Routine MissionManager::loadTable() {
    Download table;
    co_await table.readStreamingData(xmlName);
    if (!table.error.empty()) {
        logDebug("Error reading file from path! " + table.error);
        co_return;
    }
    const Element root = Element::parse(table.text, xmlName);
    // A failed read has returned by now, so it leaves the earlier table and the loaded flag as
    // they were.
    missions.clear();
    for (const Element& record : root.children) missions.push_back(MissionTemplate::read(record));
    totalMissions = static_cast<int>(missions.size());
    // Set last, so that whoever sees the flag also finds the records and their total in place.
    StagesParser::stagesLoaded = true;
}

void MissionManager::clearMissions() {
    for (const MissionKind& kind : missionKinds) *kind.active = false;
    NumberOfQuests = 0;
    missionsComplete = postavioFinish = false;
    previousDistance = 0;
    StagesParser::bossStage = false;
}

void MissionManager::OdrediMisiju(int level, bool mapa) {
    // `at` throws for an index outside the table before anything is cleared, and it covers the
    // unchecked `missions[level]` of the two display methods.
    const MissionTemplate& record = missions.at(level);
    // Must come before the lines below, since it zeroes the count that the loop adds to and resets
    // bossStage.
    clearMissions();
    currentLevel = level;
    points3Stars = record.points;
    StagesParser::bossStage = contains(record.IspisiDescriptionNaIspravnomJeziku(), "BOSS STAGE");
    for (const MissionKind& kind : missionKinds) {
        *kind.active = record.*kind.target > 0;
        // The flag adds 0 or 1: targets of 5 baboons and 100 coins, with the rest 0, give 2.
        NumberOfQuests += *kind.active;
    }
    if (mapa)
        OdrediIkoniceNaMapi(level);
    else
        OdrediIkonice(level);
}

void MissionManager::OdrediIkoniceNaMapi(int level) {
    const Object& popup = taggedObject("Mission");
    setLabel(popup, "Text/Level No", fmt::format("{} {}", LanguageManager::Level, numberInWorld(level)));

    std::vector<std::string> lines = split(missions[level].IspisiDescriptionNaIspravnomJeziku(), '\n');
    // Pads with empty lines or drops surplus ones, so `lines[slot]` exists for every slot even
    // when the description is empty.
    lines.resize(slotCount);
    int slot = 0;
    for (const MissionKind& kind : missionKinds) {
        if (!*kind.active || slot == slotCount) continue;
        Ref<Renderer>& icon = aktivnaIkonicaMisija[slot];
        // The icon shown last in this slot goes off before the new one goes on. The two can be the
        // same renderer, which the opposite order would leave hidden.
        if (icon) icon->setEnabled(false);
        icon = popup.get<Renderer>(fmt::format("Mission Icons/Mission {}/{}", slot + 1, kind.mapIcon));
        icon->setEnabled(true);
        setLabel(popup, fmt::format("Text/Mission {}", slot + 1), lines[slot]);
        ++slot;
    }
    centreRows(popup, slot);
}

void MissionManager::centreRows(const Object& popup, int rows) {
    // The rows stand one spacing apart from the top slot down; fewer than three move to the middle of the three.
    const Object& icons = popup.at("Mission Icons");
    // Measured from the rows themselves. They are always put back one spacing apart, so repeated
    // calls do not drift.
    const float spacing = icons.at("Mission 1").localPosition().y - icons.at("Mission 2").localPosition().y;
    // With a spacing of 2 and two rows the drop is 1, which puts them at 1 and -1; three rows
    // stand at 2, 0 and -2.
    const float drop = static_cast<float>(slotCount - rows) * spacing / 2;
    for (int slot = 0; slot < slotCount; ++slot) {
        const std::string name = fmt::format("Mission {}", slot + 1);
        for (Object* row : {&icons.at(name), &popup.at("Text").at(name)}) {
            Vec3 position = row->localPosition();
            position.y = static_cast<float>(1 - slot) * spacing - drop;
            row->setLocalPosition(position);
        }
    }
}
