/*
 * Takes a coin from touch or magnet through payment to its return. The hero's touch collects at
 * once, while the magnet starts magnetWorking, which flies the coin towards him and then collects.
 * collect books DisableRenderer after one second and WaitAndTurnOff after five. That order
 * matters, since the first hides the picture that the second shows again at orgPos.
 */
#include "gameplay/CollectCoin.h"

#include <utility>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "gameplay/MonkeyController2D.h"
#include "gameplay/RunRewards.h"
#include "ui/PlaySounds.h"

namespace {

constexpr int coinPoints = 10;
constexpr float hideSeconds = 1, returnSeconds = 5;
/// The share of the way that a pulled coin flies each frame grows from 0 to the first, at the second's rate.
constexpr float fullPull = 0.25f, pullRate = 1 / 3.f;
constexpr Vec3 heroPocket{1, 1, 0};
/// A pulled coin shrinks away once it is this near.
constexpr float reachBehind = 2, reachAhead = 3;
/// Turns a unit: neighbours are a little out of step, so a ripple runs along a row.
constexpr float spinLag = 0.04f;

}  // namespace

void CollectCoin::describe(Type<CollectCoin>& type) {
    type.field("coinSparkle", &CollectCoin::coinSparkle)
        .field("coinSparkle1", &CollectCoin::coinSparkle1)
        .field("coinWave", &CollectCoin::coinWave)
        .method("DisableRenderer", &CollectCoin::DisableRenderer)
        .method("WaitAndTurnOff", &CollectCoin::WaitAndTurnOff);
}

void CollectCoin::onAwake() {
    orgPos = object().localPosition();
    novcicMeshRenderer = at("NovcicNovi").child(1).get<Renderer>();
    // Only the fraction of a turn is used as the start: x = 30 gives -1.2 turns, and taking away
    // the floor of -2 leaves 0.8.
    const float turns = -orgPos.x * spinLag;
    get<Animator>("NovcicNovi").restart("Spin", turns - std::floor(turns));
}

void CollectCoin::onTriggerEnter(Collider2D& other) {
    if (other.hasTag("Monkey") && MonkeyController2D::Instance()->state != MonkeyController2D::State::wasted) {
        // A magnet flight begun in the same step would otherwise go on and pay a second time.
        stopAllRoutines();
        sparkle();
        get<Animation>().play();
        collect();
    } else if (other.hasTag("Magnet") && !std::exchange(magnetDrag, true)) {
        get<Collider2D>().setEnabled(false);
        start(magnetWorking());
    }
}

void CollectCoin::sparkle() {
    const auto play = [this](const Ref<ParticleSystem>& own, std::string_view sharedPath) {
        // The coin's own effect wins. A shared one is moved to the coin first, and if it is not
        // found the effect is skipped.
        if (own) return own->play();
        if (Object* shared = findObject(sharedPath)) {
            shared->setXY(object().position());
            shared->get<ParticleSystem>().play();
        }
    };
    play(coinSparkle, "CoinEffects/Sparkle");
    play(coinSparkle1, "CoinEffects/Glitter");
    play(coinWave, "CoinEffects/Wave");
}

void CollectCoin::collect() {
    const int before = Manage::coinsCollected;
    // The count before this coin picks the sound: 0 and 3 give the 3rd, 1 and 5 the plain one, 2
    // and 4 the 2nd.
    playSound(before % 3 == 0   ? PlaySounds::Play_CollectCoin_3rd
              : before % 2 == 1 ? PlaySounds::Play_CollectCoin
                                : PlaySounds::Play_CollectCoin_2nd);
    get<Collider2D>().setEnabled(false);
    magnetDrag = false;
    invoke("DisableRenderer", hideSeconds);
    invoke("WaitAndTurnOff", returnSeconds);

    const auto manage = Manage::Instance();
    // Without a Manage instance the coin counts as one.
    RunRewards::addCoins(manage && manage->PowerUp_doubleCoins ? 2 : 1);
    RunRewards::addPoints(coinPoints);
}

Routine CollectCoin::magnetWorking() {
    // Saved before the flight moves the coin, so that WaitAndTurnOff can put it back.
    orgPos = object().localPosition();
    // pull grows by a third per second and reaches 0.25 after about 0.75 seconds. The coin is then
    // collected however far it still is from the hero.
    for (float pull = 0; pull < fullPull; pull += Time::delta() * pullRate) {
        const Vec3 hero = MonkeyController2D::Instance()->object().position();
        const Vec3 coin = object().position();
        const bool near = coin.x >= hero.x - reachBehind && coin.x < hero.x + reachAhead;
        if (near && !std::exchange(magnetAnimacija, true)) get<Animation>().play("CoinCollectedWithMagnet");
        object().setPosition(lerpClamped(coin, hero + heroPocket, pull));
        co_await nextFrame();
    }
    collect();
}

void CollectCoin::DisableRenderer() {
    novcicMeshRenderer->setEnabled(false);
    get<Animation>().play("Ready");
    object().setLocalScale(Vec3(1));
    magnetAnimacija = false;
}

void CollectCoin::WaitAndTurnOff() {
    // When respawning is barred at this moment, the coin stays hidden with its collider off, and
    // no further try is booked here.
    if (!MonkeyController2D::canRespawnThings) return;
    object().setLocalPosition(orgPos);
    novcicMeshRenderer->setEnabled(true);
    get<Collider2D>().setEnabled(true);
}
