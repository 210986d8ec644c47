/*
 * Recognises what the hero touched by the name of its object and pays it out. Power-ups go to the
 * manager as codes, points to Manage, and coins and diamonds to RunRewards. Most items then vanish
 * through reappearItem and come back after a while, but coin bags stay visible and only lose their
 * collider. The fog runs as a routine of its own, and several fogs may overlap.
 */
#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/LevelFactory.h"
#include "gameplay/Manage.h"
#include "gameplay/MonkeyController2D.h"
#include "gameplay/RunRewards.h"
#include "progress/Progress.h"
#include "ui/PlaySounds.h"

namespace {

constexpr int bananaPoints = 200, diamondPoints = 50;
constexpr float respawnSeconds = 5.5f;
constexpr float fogWidth = 12, fogMoveSeconds = 1.2f, fogSeconds = 5;

struct CoinBag {
    std::string_view name;
    int coins;
};
constexpr CoinBag coinBags[] = {{"CoinsBagBig", 500}, {"CoinsBagMedium", 250}, {"CoinsBagSmall", 100}};

// Each frame moves from the current width, not from the first one, so the change speeds towards
// its end: at t 0.5, a width of 4 on its way to 12 goes to 8 in one frame.
Routine easeWidth(Ref<Object> fog, float width) {
    for (float t = 0; t < 1; t += Time::delta() / fogMoveSeconds) {
        const Vec3 scale = fog->localScale();
        fog->setLocalScale({lerpClamped(scale.x, width, t), scale.y, scale.z});
        co_await nextFrame();
    }
}

}  // namespace

void MonkeyController2D::collect(Collider2D& item) {
    Object& pickup = item.object();
    const std::string& name = item.name();
    if (name == "Magnet_collect") {
        magnet = true;
        // The flag is set only where a LevelFactory exists; the power-up works without one.
        if (LevelFactory::instance) LevelFactory::instance->magnetCollected = true;
        collectPowerUp(pickup, Manage::Magnet);
    } else if (name == "BananaCoinX2_collect") {
        doublecoins = true;
        collectPowerUp(pickup, Manage::DoubleCoins);
    } else if (name == "Shield_collect") {
        activeShield = true;
        if (LevelFactory::instance) LevelFactory::instance->shieldCollected = true;
        collectPowerUp(pickup, Manage::Shield);
    } else if (name == "Banana_collect") {
        playSound(PlaySounds::Play_CollectBanana);
        collectPoints(pickup, bananaPoints);
        Progress::addBananas(1);
    } else if (name == "Srce_collect") {
        start(reappearItem(pickup));
        if (Object* lives = findObject("LifeManager")) lives->send("AddLife");
    } else if (contains(name, "Diamond_collect")) {
        collectDiamond(pickup);
    } else if (name == "BananaFog") {
        start(pojaviMaglu(item));
    } else if (const auto bag = std::ranges::find_if(coinBags, [&](CoinBag kind) { return contains(name, kind.name); });
               bag != std::end(coinBags)) {
        collectCoinBag(pickup, bag->coins);
    }
}

void MonkeyController2D::collectPowerUp(Object& item, int code) {
    playSound(PlaySounds::Play_CollectPowerUp);
    manage->send("ApplyPowerUp", code);
    collectItem->play();
    start(reappearItem(item));
}

void MonkeyController2D::collectPoints(Object& item, int points) {
    Manage::addPoints(points);
    collectItem->play();
    start(reappearItem(item));
}

void MonkeyController2D::collectDiamond(Object& item) {
    playSound(PlaySounds::Play_CollectDiamond);
    // Every colour pays the same; the name only selects the counter. A diamond without a known
    // colour still gives its points.
    collectPoints(item, diamondPoints);
    if (contains(item.name(), "Red"))
        RunRewards::count(RunRewards::redDiamonds);
    else if (contains(item.name(), "Blue"))
        RunRewards::count(RunRewards::blueDiamonds);
    else if (contains(item.name(), "Green"))
        RunRewards::count(RunRewards::greenDiamonds);
    // Comes after the counting, so that the report includes this diamond.
    RunRewards::reportDiamonds();
}

void MonkeyController2D::collectCoinBag(Object& bag, int coins) {
    RunRewards::showLabel(bag.at("+3CoinsHolder"), coins);
    bag.get<Animation>("AnimationHolder").play("CoinsBagCollect");
    RunRewards::addCoins(coins);
    // An emptied bag must not pay again; its clip shows it full once more for when its pool places it anew.
    auto& trigger = bag.get<Collider2D>();
    trigger.setEnabled(false);
    trigger.after(respawnSeconds, [&trigger] { trigger.setEnabled(true); });
    collectItem->play();
}

Routine MonkeyController2D::reappearItem(Ref<Object> item) {
    item->setActive(false);
    // Once he is dead or finished, an item stays hidden. This is asked only before the wait, so
    // items already waiting still return.
    if (!canRespawnThings) co_return;
    co_await wait(respawnSeconds);
    // The item may be gone after the wait, hence the test.
    if (item) item->setActive(true);
}

// fogs counts the routines under way, and they all share one fog renderer. The first one notes the
// original width.
Routine MonkeyController2D::pojaviMaglu(Ref<Collider2D> trigger) {
    const Ref<Renderer> banana = trigger->object().child(0).get<Renderer>();
    const Ref<Renderer> fog = Camera::main().get<Renderer>("FogOfWar");
    // A second fog while the first lies must not take the wide one for the way it was.
    if (fogs++ == 0) fogStartWidth = fog->object().localScale().x;
    banana->setEnabled(false);
    fog->setEnabled(true);
    co_await easeWidth(fog->object(), fogWidth);
    if (trigger) trigger->setEnabled(true);
    co_await wait(fogSeconds);
    // Only the last fog narrows it. If a second starts 2 seconds after the first, the first finds
    // fogs at 2 and leaves the width alone; the second finds 1 and restores it.
    if (fogs == 1) co_await easeWidth(fog->object(), fogStartWidth);
    if (banana) banana->setEnabled(true);
    // Counted anew, because another fog may have begun during the narrowing and still needs the
    // renderer.
    if (--fogs == 0) fog->setEnabled(false);
}

Routine MonkeyController2D::RemoveFog(float seconds, Ref<Collider2D> trigger) {
    co_await wait(seconds);
    trigger->setEnabled(true);
    trigger->object().child(0).get<Renderer>().setEnabled(true);
    Camera::main().get<Animator>().play("FogOfWar_Remove");
}
