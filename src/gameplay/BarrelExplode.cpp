/*
 * Turns the hero's touch into an explosion and, unless the name contains "TNT", a payment. The
 * touch sets razbijenoBure, which marks the barrel as needing renewal. ObnoviBure clears that
 * flag, switches the collider on again and shows the whole model in place of the broken one.
 */
#include "gameplay/BarrelExplode.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "gameplay/RunRewards.h"
#include "ui/PlaySounds.h"

namespace {

constexpr int barrelPoints = 20, fewestCoins = 5, mostCoins = 10;

}  // namespace

void BarrelExplode::describe(Type<BarrelExplode>& type) {
    type.field("eksplozija1", &BarrelExplode::eksplozija1)
        .field("eksplozija2", &BarrelExplode::eksplozija2)
        .field("eksplozija3", &BarrelExplode::eksplozija3)
        .field("eksplozija4", &BarrelExplode::eksplozija4)
        .field("coinsReward", &BarrelExplode::coinsReward);
}

void BarrelExplode::onTriggerEnter(Collider2D& other) {
    if (!other.hasTag("Monkey")) return;
    auto& anim = object().child(0).get<Animator>();
    anim.resetTrigger("ObnoviBure");
    anim.play("BarrelBoom");
    for (const auto& explosion : {eksplozija1, eksplozija2, eksplozija3, eksplozija4}) explosion->play();
    razbijenoBure = true;
    // A TNT barrel stops here: it adds no count, points or coins, and its collider stays on.
    if (name().find("TNT") != std::string::npos) return playSound(PlaySounds::Play_TNTBure_Eksplozija);

    playSound(PlaySounds::Play_Bure_Eksplozija);
    get<Collider2D>().setEnabled(false);
    RunRewards::count(RunRewards::barrels);
    RunRewards::addPoints(barrelPoints);
    // Drawn once, so that the label and the payment show the same amount.
    const int coins = gameRandom().range(fewestCoins, mostCoins + 1);
    RunRewards::showLabel(*coinsReward, coins);
    RunRewards::addCoins(coins);
}

void BarrelExplode::ObnoviBure() {
    // Tests and clears the flag in one step, so a second call in a row does nothing.
    if (!std::exchange(razbijenoBure, false)) return;
    get<Collider2D>().setEnabled(true);
    const Object& model = object().child(0);
    model.get<Animator>().setTrigger("ObnoviBure");
    model.at("Barrel").setActive(true);
    model.at("BarrelBrokenBottom").setActive(false);
}
