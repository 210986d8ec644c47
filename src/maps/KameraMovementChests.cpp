#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "maps/KameraMovement.h"
#include "progress/Progress.h"
#include "shop/ShopManagerFull.h"
#include "ui/Labels.h"
#include "ui/PlaySounds.h"

namespace {

using State = BonusChests::State;

constexpr float openingSeconds = 4.15f;
constexpr int wardrobeChest = 4, powerUpsInPlaceOfItem = 2;
constexpr int slotCount = 3;
constexpr Vec3 middleSlot{0, 0.55f, -0.5f}, slotSpacing{1.5f, 0, 0};
constexpr Vec3 blockerScale{200, 130, 1};

/// "Closed chest": the name of the chest's picture, and of its shut lid.
constexpr const char* body = "Kovceg Zatvoren";

void showGate(const Object& chest, bool open) {
    chest.get<Renderer>("GateClosed").setEnabled(!open);
    chest.get<Renderer>("GateOpen").setEnabled(open);
}

const char* pictureOf(RewardType type) {
    return type == RewardType::Magnet ? "ui/magnet" : type == RewardType::Shield ? "ui/shield" : "ui/double_coins";
}

}  // namespace

Object* KameraMovement::pronadjiKovceg(std::string_view name) const {
    for (const Ref<Object>& chest : BonusNivoi)
        if (chest->name() == name) return chest.get();
    return nullptr;
}

void KameraMovement::showChests() {
    for (int number = 1; number <= std::ssize(BonusNivoi); ++number) {
        const Object& chest = *BonusNivoi[number - 1];
        const State state = Progress::bonusChests().state(world(), number);
        showGate(chest, state != State::GateClosed);
        chest.get<BoxCollider>().setEnabled(state != State::Collected);
        // A chest that was won and has not paid yet is about to open.
        if (Progress::unpaidChest(world()) != number)
            chest.get<Animator>(body).play(state == State::Collected ? "Kovceg  Otvoren Idle" : "Closed");
    }
}

bool KameraMovement::aimAtChest() {
    const ChestName chest(StagesParser::bonusName);
    StagesParser::bonusID = chest.number;
    return chest.level < zadnjiOtkljucanNivo_proveraZaBonus;
}

void KameraMovement::tapChest(const std::string& name) {
    if (makniPopup != None) return;
    StagesParser::bonusName = name;
    setLabel(popup(Unlock), "Number of Bananas", std::to_string(ChestName(name).price), Fit::Off);
    if (!aimAtChest()) return;
    if (pronadjiKovceg(name)->get<Renderer>("GateClosed").enabled())
        open(Unlock);
    else
        walkIntoChest();
}

void KameraMovement::buyGate() {
    close(Unlock);
    if (!aimAtChest()) return;
    if (!Progress::payBananas(ChestName(StagesParser::bonusName).price))
        return interface_->get<Animation>("_TopLeft/BananaHolder/Bananas").play();
    Progress::setBonusChest(world(), StagesParser::bonusID, State::GateOpen);
    Progress::markChanged();
    showTotals();
    walkIntoChest();
}

void KameraMovement::walkIntoChest() {
    playSound(PlaySounds::Play_Button_GoBack);
    trenutniKovceg = pronadjiKovceg(StagesParser::bonusName);
    if (!heroInChest()) kovcegNaPocetku = trenutniKovceg;
    monkeyDestinationLevelIndex = GetMapLevelIndex(ChestName(StagesParser::bonusName).level);
    kretanjeDoKovcega = true;
    televizorNaMapi = false;
    showGate(*trenutniKovceg, true);
    startWalk();
}

void KameraMovement::openWonChest() {
    const std::optional<int> number = Progress::unpaidChest(world());
    if (!number || makniPopup != None) return;
    const Object& chest = *BonusNivoi.at(*number - 1);
    if (!heroInChest()) centreOn(chest);
    chest.get<Animator>(body).play("Kovceg Otvaranje");
    playSound(PlaySounds::Play_Otvaranje_Kovcega);
    blockTaps(true);
    PodesiReward(*number);
}

void KameraMovement::PodesiReward(int chestNumber) {
    if (chestNumber != wardrobeChest)
        rewards_ = powerUpRewards(
            world(), {StagesParser::powerup_magnets, StagesParser::powerup_doublecoins, StagesParser::powerup_shields});
    else if (IspitajItem())
        rewards_ = {{RewardType::WardrobeItem}};
    else
        rewards_ = everyPowerUp(powerUpsInPlaceOfItem);
    showRewards();
    invoke("PozoviRewardPopup", openingSeconds);
}

void KameraMovement::showRewards() {
    const Object& slots = popup(ChestReward).at("AnimationHolderGlavni/AnimationHolder/RewardCollectPopup");
    const int count = static_cast<int>(rewards_.size());
    for (int i = 0; i < slotCount; ++i) {
        Object& slot = slots.at(fmt::format("Reward{}", i + 1));
        slot.setActive(i < count);
        if (i >= count) continue;
        slot.setLocalPosition(middleSlot + slotSpacing * (i - (count - 1) / 2.f));
        // An item is one of a kind.
        slot.at("Count").setActive(rewards_[i].type != RewardType::WardrobeItem);
        if (rewards_[i].type == RewardType::WardrobeItem) {
            showItem(slot);
        } else {
            slot.get<SpriteRenderer>().sprite = Sprite::named(pictureOf(rewards_[i].type));
            setNumber(slot.at("Count"), rewards_[i].count);
        }
    }
}

void KameraMovement::PozoviRewardPopup() { open(ChestReward); }

void KameraMovement::DodeliNagrade() {
    if (rewards_.empty()) return;
    for (const Reward& reward : std::exchange(rewards_, {})) {
        const auto amountOf = [&](RewardType type) { return reward.type == type ? reward.count : 0; };
        if (reward.type == RewardType::WardrobeItem) DajMuItem();
        Progress::addPowerUps(amountOf(RewardType::DoubleCoins), amountOf(RewardType::Magnet),
                              amountOf(RewardType::Shield));
    }
    Progress::markChestPaid(world());
    Progress::markChanged();
    ShopManagerFull::ShopObject->showCounts();
}

void KameraMovement::collectRewards() {
    DodeliNagrade();
    playSound(PlaySounds::Play_Button_GoBack);
    close(ChestReward);
    blockTaps(false);
}

void KameraMovement::blockTaps(bool blocked) {
    // "Support collider for the opening of a chest".
    popup(ChestReward)
        .at("AnimationHolderGlavni/PomocniColliderKodOtvaranjaKovcega")
        .setLocalScale(blocked ? blockerScale : Vec3(0));
}
