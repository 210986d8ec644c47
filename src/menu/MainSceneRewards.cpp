/*
 * Pays the daily rewards and the chest, and runs the animations around them. An ordinary day goes
 * from collectDay through DelayZaOdbrojavanje to SkloniCoinsReward; the last day goes through
 * MysteryBox, SkloniDailyRewardsPosleMysteryBox and UgasiMysteryBox. The steps are chained by
 * delayed calls that name the next method in a string, so a renamed method needs its string
 * changed too. The day's reward is added at once, and the later steps only show it.
 */
#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "menu/MainScene.h"
#include "menu/MenuRules.h"
#include "progress/DailyRewards.h"
#include "progress/Progress.h"
#include "progress/StoredKeys.h"
#include "progress/TimeReward.h"
#include "ui/Labels.h"

namespace {

// In seconds. After an ordinary day is collected, the count starts at 1.15 and the pop-up leaves
// at 1.15 + 1.2 = 2.35.
constexpr float countUpDelay = 1.15f, popupSeconds = 1.2f, mysteryBoxSeconds = 4.5f, panelExitSeconds = 2;
/// By `MysteryPrize::Kind`.
constexpr std::array prizePictures{"ui/double_coins", "ui/magnet", "ui/shield"};

Object& dailyPanel() { return sceneObject("DailyReward"); }
Object& card(int day) { return dailyPanel().at(DailyRewards::cardName(day)); }
Object& coinsPopup() { return sceneObject("CoinsReward"); }
Routine countUp(int amount) { return StagesParser::moneyCounter(amount, coinsPopup().get<TextMesh>("Coins Number")); }
void removeCoinsPopup() { coinsPopup().get<Animation>().play("CoinsRewardOdlazak"); }
void removeDailyPanel() { dailyPanel().get<Animation>().play("DailyOdlazak"); }

}  // namespace

void MainScene::pressCollect() {
    store().setInt(StoredKeys::quitTimeIsSet, 1);
    store().save();
    collectDay(DailyRewards::LevelReward);
    Progress::markChanged();
}

void MainScene::collectDay(int day) {
    // Only the day that is due pays: with LevelReward at 3, a call for day 2 does nothing.
    if (day != DailyRewards::LevelReward || day < 1 || day > DailyRewards::lastDay) return;
    // Both colliders go off before anything is paid, so a second tap cannot collect the day again.
    card(day).get<BoxCollider>().setEnabled(false);
    dailyPanel().get<BoxCollider>("ButtonCollect").setEnabled(false);
    if (day == DailyRewards::lastDay) return MysteryBox();

    // The pop-up has to get the balance before addCoins, or the count would start with the reward
    // already in it.
    bringCoinsReward(StagesParser::currentMoney);
    // Day 1 is at index 0. The last day has already left for MysteryBox.
    dailyReward = DailyRewards::DailyRewardAmount.at(day - 1);
    Progress::addCoins(dailyReward);
    card(day).child(0).get<ParticleSystem>("CollectCoinsDailyRewardParticles").play();
    invoke("DelayZaOdbrojavanje", countUpDelay);
}

void MainScene::bringCoinsReward(int coinsBefore) const {
    setNumber(coinsPopup().at("Coins Number"), coinsBefore);
    coinsPopup().get<Animation>().play("CoinsRewardDolazak");
}

void MainScene::DelayZaOdbrojavanje() {
    // The delayed call carries no argument, so the amount waits in dailyReward.
    start(countUp(dailyReward));
    invoke("SkloniCoinsReward", popupSeconds);
}

void MainScene::SkloniCoinsReward() {
    removeCoinsPopup();
    removeDailyPanel();
}

void MainScene::showCoinsReward(int amount) {
    if (!instance) return;
    // The coins are already in the balance: with 500 now and 100 paid, the pop-up starts at 400.
    instance->bringCoinsReward(StagesParser::currentMoney - amount);
    instance->start(countUp(amount));
    instance->after(popupSeconds, removeCoinsPopup);
}

void MainScene::MysteryBox() {
    const auto [kind, amount] =
        mysteryPrize(StagesParser::powerup_doublecoins, StagesParser::powerup_magnets, StagesParser::powerup_shields);
    // One slot for each kind, zero but for the prize, so three magnets become addPowerUps(0, 3,
    // 0).
    std::array<int, prizePictures.size()> gained{};
    gained.at(kind) = amount;
    Progress::addPowerUps(gained[MysteryPrize::DoubleCoins], gained[MysteryPrize::Magnet],
                          gained[MysteryPrize::Shield]);
    Progress::addBananas(1);

    const Object& box = card(DailyRewards::lastDay).child(0);
    const Object& prize = box.at("Magic Box Reward HOLDER/Magic Box Reward");
    box.get<Animator>().play("CollectDailyRewardMagicBox");
    prize.get<SpriteRenderer>().sprite = Sprite::named(prizePictures.at(kind));
    setLabel(prize.at("Kolicina"), fmt::format("x {}", amount), Fit::Off);
    invoke("SkloniDailyRewardsPosleMysteryBox", mysteryBoxSeconds);
}

void MainScene::SkloniDailyRewardsPosleMysteryBox() {
    removeDailyPanel();
    invoke("UgasiMysteryBox", panelExitSeconds);
}

// Runs 4.5 + 2 = 6.5 seconds after the box is opened, once the panel has had time to leave.
void MainScene::UgasiMysteryBox() { card(DailyRewards::lastDay).setActive(false); }

void MainScene::collectChest() {
    const Object& chest = sceneObject("Kovceg");
    chest.get<BoxCollider>().setEnabled(false);
    // The balance is read before PokupiNagradu is called, as in collectDay.
    bringCoinsReward(StagesParser::currentMoney);
    chest.get<TimeReward>().PokupiNagradu();
    chest.get<Animator>().play("Kovceg Collect Animation Click");
    for (ParticleSystem* burst : chest.at("PARTIKLI za Kada Se Klikne Collect").getAllBelow<ParticleSystem>())
        burst->play();
}
