#pragma once

#include "gameplay/Manage.h"
#include "gameplay/MissionManager.h"
#include "gameplay/MonkeyController2D.h"
#include "progress/Progress.h"
#include "support/EngineTest.h"

/// The real hero and manager on an empty stretch of ground, for a player who is past the tutorial.
class LevelTest : public EngineTest {
protected:
    explicit LevelTest(const Driver::Options& options = {}) : EngineTest(options) {
        driver.boot();
        StagesParser::odgledaoTutorial = 3;
        StagesParser::currentMoney = StagesParser::currentBananas = 0;
        StagesParser::powerup_doublecoins = StagesParser::powerup_magnets = StagesParser::powerup_shields = 0;
    }

    static Manage& manage() { return *Manage::Instance(); }
    static MonkeyController2D& hero() { return *manage().playerController; }

    /// Opens level `number` (1 to 120), with no missions, up to its start panel.
    void open(int number = 1) {
        Progress::selectLevel((number - 1) / stagesPerWorld, (number - 1) % stagesPerWorld);
        driver.openScene("LevelStage");
    }

    void begin(int number = 1) {
        open(number);
        driver.tap("GO screen");
    }

    /// Puts a prefab, with its parameters, on the ground ahead of the hero.
    Object& putAhead(std::string_view use, float distance, float height = 0) {
        return build(fmt::format(R"(<use {} at="{} {}"/>)", use, hero().object().position().x + distance, height));
    }

    /// Shows the win for those points, in a level worth `value`, and waits until its buttons work.
    void win(int points = 100, int value = 0) {
        Manage::points = points;
        MissionManager::points3Stars = value;
        manage().ShowWinScreen();
        script(R"(until reach "Button Next_Win" yes)");
    }

    void dieInTheAir() {
        driver.tapAt(Screen::size() / 2.f);
        step(8);
        hero().majmunUtepanULetu();
        script(R"(until reach "Button Cancel" yes)");
    }
};
