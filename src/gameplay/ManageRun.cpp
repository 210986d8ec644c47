// The start of a run, and its clock.

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "gameplay/BossScript.h"
#include "gameplay/LevelFactory.h"
#include "gameplay/Manage.h"
#include "gameplay/MissionManager.h"
#include "gameplay/MonkeyController2D.h"
#include "progress/StagesParser.h"
#include "ui/PlaySounds.h"

namespace {

constexpr float tutorialSeconds = 35;

struct DifficultyRaise {
    float seconds;
    int difficulty;
};
constexpr DifficultyRaise difficultyRaises[] = {{55, 11}, {70, 16}};

constexpr int speedSteps = 8;
constexpr float secondsPerSpeedStep = 20, speedPerStep = 1, animationSpeedPerStep = 0.075f;

}  // namespace

bool Manage::canStart() const { return get<BoxCollider>("GO screen").live(); }

void Manage::startRun() {
    at("GO screen").setActive(false);
    pauseEnabled = pocniVreme = true;
    // The boss sets the hero running himself.
    if (StagesParser::bossStage) return BossScript::Instance()->comeIntoTheWorld();

    MonkeyController2D& hero = *playerController;
    Time::setScale(1);
    hero.state = MonkeyController2D::State::running;
    hero.animator->setBool("Run", true);
    playSound(PlaySounds::Play_Run);
    if (isTutorialRun() || StagesParser::bonusLevel) return;

    if (MissionManager::missions.at(LevelFactory::level - 1).distance > 0)
        hero.measureDistance = hero.misijaSaDistance = true;
    bringCards();
}

void Manage::runClock() {
    if (measureTime) aktivnoVreme += Time::delta();
    if (isTutorialRun() && aktivnoVreme >= tutorialSeconds && !std::exchange(postavljenFinish, true))
        playerController->Finish();
    while (povecanaTezina < std::ssize(difficultyRaises) && aktivnoVreme >= difficultyRaises[povecanaTezina].seconds)
        LevelFactory::instance->overallDifficulty = difficultyRaises[povecanaTezina++].difficulty;
    if (stepenBrzine < speedSteps && aktivnoVreme - timeElapsed >= secondsPerSpeedStep) speedUp();
}

void Manage::speedUp() {
    timeElapsed = aktivnoVreme;
    ++stepenBrzine;
    MonkeyController2D& hero = *playerController;
    hero.startSpeedX += speedPerStep;
    // A wall jump to the left has turned the top speed round, and the landing turns it back: the step adds to its size.
    hero.maxSpeedX += hero.maxSpeedX < 0 ? -speedPerStep : speedPerStep;
    hero.animator->speed += animationSpeedPerStep;
    // The boss takes the hero's top speed; where a death or a slowdown holds it down for the moment, his running speed,
    // or the boss would stand until the next step.
    if (StagesParser::bossStage)
        BossScript::Instance()->maxSpeedX = std::max(std::abs(hero.maxSpeedX), hero.startSpeedX);
}

void Manage::RemoveFog() { Camera::main().get<Animator>().play("FogOfWar_Remove"); }
