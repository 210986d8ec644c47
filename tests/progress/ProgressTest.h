#pragma once

#include "engine/text/TextMesh.h"
#include "progress/Progress.h"
#include "support/EngineTest.h"

/// An engine in which the progress store can be started on prepared keys.
class ProgressTest : public EngineTest {
protected:
    StagesParser& startStore() { return build(R"(<StagesParser name="Store"/>)").get<StagesParser>(); }

    /// Stores a game whose first `won` levels hold `stars` in all and 100 points each, with the next level of that
    /// world open.
    static void storeGame(int won, int stars) {
        std::vector<std::string> entries;
        for (int index = 0; index < levelCount; ++index) {
            LevelEntry entry = LevelEntry::initial(index);
            if (index < won) entry = {index + 1, stars / won + (index < stars % won), 100};
            if (index == won && won % stagesPerWorld != 0) entry.stars = 0;
            entries.push_back(entry.toString());
        }
        store().setString("AllLevels", join(entries, "_"));
    }

    static std::string storedLevel(int number) { return split(store().getString("AllLevels"), '_').at(number - 1); }
    std::string textOf(std::string_view path) const { return driver.object(path).get<TextMesh>().text(); }
};
