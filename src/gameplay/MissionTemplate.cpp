/*
 * Turns a record of the mission table into a MissionTemplate and picks its description for the
 * chosen language. Targets are read in the order of `missionKinds`, then the points, then the
 * texts in the order of `languageCodes`, so reordering either list changes how the table is read.
 */
#include "gameplay/MissionTemplate.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/scene/Element.h"
#include "gameplay/MissionKinds.h"
#include "ui/LanguageManager.h"

namespace {

int numberOf(const Element& element) {
    const std::optional<int> number = parseInt(trim(element.text));
    if (!number) element.fail("expected a whole number");
    return *number;
}

}  // namespace

MissionTemplate MissionTemplate::read(const Element& record) {
    // Checked up front because `next` advances without looking for the end. Surplus children are
    // ignored.
    if (record.children.size() < missionKinds.size() + 1 + languageCodes.size())
        record.fail("a mission record needs every target, the points and a description in every language");

    MissionTemplate mission;
    mission.level = record.required("level");
    auto next = record.children.begin();
    for (const MissionKind& kind : missionKinds) mission.*kind.target = numberOf(*next++);
    mission.points = numberOf(*next++);
    for (std::string& description : mission.descriptions) description = next++->text;
    return mission;
}

std::string MissionTemplate::IspisiDescriptionNaIspravnomJeziku() const {
    const auto code = std::ranges::find(languageCodes, LanguageManager::chosenLanguage);
    return code == languageCodes.end() ? std::string() : descriptions[code - languageCodes.begin()];
}
