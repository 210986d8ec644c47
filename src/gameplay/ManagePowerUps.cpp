// The three power-ups, their icons, and the cards that offer them.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "gameplay/LevelFactory.h"
#include "gameplay/Manage.h"
#include "gameplay/MissionManager.h"
#include "gameplay/MonkeyController2D.h"
#include "progress/Progress.h"
#include "ui/Labels.h"
#include "ui/PlaySounds.h"

namespace {

// Switches the three power-ups on and off by a signed code, and runs the cards that hand them out
// at the start of a run. bindCards() must come first, since it fills the table that the other card
// methods read. A tapped card is paid for from the owned stock or in coins, marked as taken, and
// passed on to ApplyPowerUp(). Delays run as invokes by method name, so renaming such a method
// means changing the strings too.
constexpr float magnetSeconds = 17.5f, blinkSeconds = 1.5f;
/// The clip that brings the cards also takes them away, and is this long.
constexpr float cardSeconds = 4;
constexpr const char* magnetIcon = "Gameplay Scena Interface/_TopLeft/Magnet Icon Holder";
constexpr const char* doubleCoinsIcon = "Gameplay Scena Interface/_TopLeft/DoubleCoins Icon Holder";

// The holder itself stays active, so ApplyPowerUp() can play its animation again later.
void hideIcon(const Object& holder) {
    holder.get<Animation>().stop();
    holder.at("Icon Animation").setLocalScale({0.0001f, 0.0001f, 1});
}

}  // namespace

// A positive code starts a power-up and a negative one ends it; other codes do nothing. Only the
// magnet has a time limit, 17.5 + 1.5 = 19 seconds with the blinking.
void Manage::ApplyPowerUp(int code) {
    switch (code) {
        case Magnet:
        case -Magnet:
            // Both timers go first, so a second magnet gets its full time. Taken at 0 and again at
            // 10 seconds, it lasts until 29; the old timer would have cut it off at 19.
            cancelInvoke("pustiAnimacijuBlinkanja");
            cancelInvoke("UgasiMagnet");
            if (coinMagnet) coinMagnet->setActive(code > 0);
            if (code < 0) return hideIcon(at(magnetIcon));
            get<Animation>(magnetIcon).play();
            return invoke("pustiAnimacijuBlinkanja", magnetSeconds);
        case DoubleCoins:
            // Taken again while it is in force, it changes nothing and the icon does not replay.
            if (std::exchange(PowerUp_doubleCoins, true)) return;
            get<Animation>(doubleCoinsIcon).play();
            LevelFactory::instance->doubleCoinsCollected = true;
            return;
        case -DoubleCoins: PowerUp_doubleCoins = false; return hideIcon(at(doubleCoinsIcon));
        case Shield:
        case -Shield: PowerUp_shield = code > 0; return shield->setActive(PowerUp_shield);
    }
}

void Manage::pustiAnimacijuBlinkanja() {
    // With the missions complete no end is scheduled, so the magnet stays on.
    if (MissionManager::missionsComplete) return;
    get<Animation>(magnetIcon).play("PowerUp Icon Disappear NEW");
    invoke("UgasiMagnet", blinkSeconds);
}

void Manage::UgasiMagnet() {
    if (coinMagnet) coinMagnet->setActive(false);
}

void Manage::bindCards() {
    using Hero = MonkeyController2D;
    using Store = StagesParser;
    // Each row ties a code to its card, to pointers to the stock and the price, and to the hero's
    // flag. showCard() and takeCard() thus read the current values and need no case for each
    // power-up.
    cards = {{
        {DoubleCoins, "Power_Double Coins Interface", &Store::powerup_doublecoins, &Store::cost_doublecoins,
         &Hero::doublecoins},
        {Magnet, "Power_Magnet Interface", &Store::powerup_magnets, &Store::cost_magnet, &Hero::magnet},
        {Shield, "Power_Shield Interface", &Store::powerup_shields, &Store::cost_shield, &Hero::activeShield},
    }};
    PickPowers = at("POWERS HOLDER");
    for (Card& card : cards) card.object = PickPowers->child(0).at(card.name);
}

void Manage::showCard(const Card& card) const {
    setNumber(card.object->at("Number"), *card.owned);
    setNumber(card.object->at("Text/Cost Number"), *card.cost);
    // The price matters only to a player who has none left.
    card.object->at("Text").setActive(*card.owned < 1);
    card.object->at("Owned").setActive(*card.owned >= 1);
}

void Manage::bringCards() {
    PickPowers->setActive(true);
    PickPowers->child(0).get<Animator>().play("PowerUpDolazak");
    invoke("DeaktivirajPowerUpAnimator", cardSeconds);
}

void Manage::DeaktivirajPowerUpAnimator() { PickPowers->setActive(false); }

void Manage::takeCardsAway() {
    // A timer left running could hide the cards at a later moment. PickPowers is empty until
    // bindCards() has run, hence the test.
    cancelInvoke("DeaktivirajPowerUpAnimator");
    if (PickPowers) DeaktivirajPowerUpAnimator();
}

void Manage::takeCard(PowerUp code) {
    // The result is not compared with the end, so the code must be one that bindCards() listed.
    Card& card = *std::ranges::find(cards, code, &Card::code);
    const Object& purse = card.object->up().at("CoinsHolder/Coins");
    if (*card.owned >= 1) {
        // The stock is lowered before it is shown: 3 owned becomes 2 on the card. Coins are
        // touched only when nothing is owned, and then the purse must hold more than the price.
        setNumber(card.object->at("Number"), --*card.owned);
        Progress::storePowerUps();
    } else if (StagesParser::currentMoney > *card.cost) {
        Progress::addCoins(-*card.cost);
        start(StagesParser::moneyCounter(-*card.cost, purse.get<TextMesh>("Coins Number")));
    } else {
        // Leaves before the card is marked, so it can be tapped again once there are coins.
        return purse.get<Animation>().play();
    }

    card.kupljen = true;
    // Without its collider the card takes no second tap, which would pay twice.
    card.object->get<BoxCollider>().setEnabled(false);
    card.object->get<SpriteRenderer>("Disabled").setEnabled(true);
    card.object->at("Taken").setActive(true);
    ApplyPowerUp(code);
    (*playerController).*card.heroFlag = true;
    playSound(PlaySounds::Play_CollectPowerUp);
}

Routine Manage::showPickPowers() {
    constexpr float shownSeconds = 3.5f, arrivalSeconds = 0.85f;
    PickPowers->setActive(true);
    invoke("DisappearPickPowers", shownSeconds);
    co_await wait(arrivalSeconds);
    // DisappearPickPowers() plays a clip on these animators at 3.5 seconds, so they have to be on
    // by then; this happens at 0.85.
    for (const Card& card : cards) card.object->get<Animator>().setEnabled(true);
}

void Manage::DisappearPickPowers() {
    for (const Card& card : cards) {
        // A taken card keeps its look and does not play the disappearing clip.
        if (card.kupljen) continue;
        card.object->get<Animator>().play("PowerCardCoinx2_Disappear");
        card.object->get<BoxCollider>().setEnabled(false);
    }
    PickPowers->setParent(nullptr);
}
