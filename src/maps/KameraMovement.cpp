/*
 * Runs the map of one island: it places the hero, fills the level cards and chests, and aims the
 * camera. onAwake() first settles whether the shop lesson is due, then calls placeHero() and
 * InitLevels() and picks the first view; onStart() fills the texts and counters and centres that
 * view. RefreshScene() rebuilds the same things when the progress has changed, and leaves the
 * island if it is no longer open. StagesParser holds what the screens share, such as the current
 * world and the saved position of the hero.
 */
#include "maps/KameraMovement.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Loading.h"
#include "progress/Progress.h"
#include "ui/Doors.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"
#include "ui/PlaySounds.h"

namespace {

constexpr float loginViewportX = 0.91f;
/// The fourth chest asks the shop what is on sale, which it knows a few frames after its start.
constexpr float shopStartSeconds = 0.15f;
constexpr int shopTutorialDue = 2, shopTutorialLevel = 3;

// Hidden or not, the named scene object serves as a store for a sprite that the cards borrow.
Sprite lookOf(const std::string& reference) { return sceneObject(reference).get<SpriteRenderer>().sprite; }

}  // namespace

void KameraMovement::describe(Type<KameraMovement>& type) {
    type.field("doleLevo", &KameraMovement::doleLevo)
        .field("doleDesno", &KameraMovement::doleDesno)
        .field("goreDesno", &KameraMovement::goreDesno)
        .field("izmedjneTacke", &KameraMovement::izmedjneTacke)
        .field("BonusNivoi", &KameraMovement::BonusNivoi)
        .field("TutorialShopPrefab", &KameraMovement::TutorialShopPrefab)
        .method("RefreshScene", &KameraMovement::RefreshScene)
        .method("PozoviRewardPopup", &KameraMovement::PozoviRewardPopup)
        .method("prebaciStrelicuNaItem", &KameraMovement::prebaciStrelicuNaItem)
        .method("UvecavajBrojac", &KameraMovement::UvecavajBrojac)
        .method("checkConnectionForWatchVideo", &KameraMovement::checkConnectionForWatchVideo)
        .method("checkConnectionForTelevizor", &KameraMovement::checkConnectionForTelevizor)
        .method("WatchVideoCallback", &KameraMovement::WatchVideoCallback);
}

KameraMovement::KameraMovement() : MapScreen({.seconds = 0.35f, .pixels = 80, .pressedScale = 0.9f}) {}

// AllMapsManageFull::openWorld() stores this index before it loads the island's scene.
int KameraMovement::world() { return StagesParser::currSetIndex; }

void KameraMovement::onAwake() {
    makniPopup = None;
    _GUI = sceneObject("_GUI");
    interface_ = _GUI->at("INTERFACE HOLDER");
    guiCamera = sceneObject("GUICamera").get<Camera>();
    holderMajmun = sceneObject("HolderMajmun");
    majmun = holderMajmun->child(0).child(0);
    animator = majmun->get<Animator>();
    hideWatchedTelevisions();
    fitBounds();

    const int level = StagesParser::trenutniNivoNaOstrvu[world()];
    // The lesson needs all three: the stored step 2, world 0 and level 3. `makniPopup` is set here
    // already because onStart() checks it before it moves the camera.
    if (StagesParser::otvaraoShopNekad == shopTutorialDue && world() == 0 && level == shopTutorialLevel) {
        makniPopup = ShopTutorial;
        start(runShopTutorial());
    }
    // The hero comes before the cards, because showCard() asks heroInChest() and placeHero() may
    // drop the saved position.
    const bool inChest = placeHero();
    InitLevels();
    firstView_ = inChest ? *holderMajmun : sceneObject(fmt::format("Level{}", level));
    object().setXY(pan.clamped(firstView_->position()));
}

void KameraMovement::onStart() {
    changeLanguage();
    // The doors are opened here only if the loading screen had nothing to hand over.
    if (!Loading::handOver(*this, *guiCamera, Loading::IslandMap)) Doors::open();
    showCounters();
    layOutInterface();
    pinToViewport(interface_->at("FB Login"), loginViewportX);
    finishStart();
    // Now that the counters show, the first view keeps what can be tapped clear of them; the shop's lesson leads the
    // camera itself.
    if (makniPopup != ShopTutorial) centreOn(*firstView_);
    after(shopStartSeconds, [this] { openWonChest(); });
}

void KameraMovement::RefreshScene() {
    // The unlock flags are rebuilt from nothing, as new progress may hold fewer worlds than the
    // old. World 0 stays open in any case.
    StagesParser::unlockedWorlds.fill(false);
    StagesParser::unlockedWorlds[0] = true;
    StagesParser::lastUnlockedWorldIndex = Progress::openEarnedWorlds();
    // With world 3 on screen and world 2 the last one earned, the player stands on a closed
    // island, so the method leaves before it touches the map.
    if (StagesParser::lastUnlockedWorldIndex < world()) return leaveForAllMaps();

    // A walk still under way would carry the hero on from the place he is about to be given.
    stopWalk();
    const bool inChest = placeHero();
    InitLevels();
    // placeHero() leaves the hero where he stands if the first level is not won, which after a
    // reset could be far along the path. With no stars he goes back to level 1. The sum is fresh
    // because InitLevels() has just run.
    if (!inChest && StagesParser::SetsInGame[world()].CurrentStarsInStageNEW == 0) {
        monkeyCurrentLevelIndex = GetMapLevelIndex(1);
        holderMajmun->setPosition(izmedjneTacke->child(monkeyCurrentLevelIndex).position());
    }
    centreOn(*holderMajmun);
    showCounters();
    changeLanguage();
    refreshSharedTexts();
}

void KameraMovement::InitLevels() {
    Set& record = StagesParser::SetsInGame[world()];
    // The sum is built up again below, so without this a refresh would add the same stars twice.
    record.CurrentStarsInStageNEW = 0;
    zadnjiOtkljucanNivo_proveraZaBonus = 0;
    for (int stage = 0; stage < record.StagesOnSet; ++stage) {
        const LevelEntry entry = Progress::level(levelIndex(world(), stage));
        record.SetStarOnStage(stage, entry.stars);
        showCard(stage + 1, entry.stars);
        // A locked level keeps its card but adds no stars. The last open stage sets the bonus
        // check: with levels 1 to 4 open it ends at 4.
        if (!entry.isOpen()) continue;
        record.CurrentStarsInStageNEW += entry.stars;
        zadnjiOtkljucanNivo_proveraZaBonus = stage + 1;
    }
    setLabel(*interface_, "TotalStars/Stars Number",
             fmt::format("{}/{}", record.CurrentStarsInStageNEW, record.StagesOnSet * starsPerLevel), Fit::Off);
    showChests();
    // Cleared only after the cards are done, since showCard() compares against it. A later
    // InitLevels() then shows the level as an ordinary new one and does not repeat the unlock
    // clip.
    StagesParser::zadnjiOtkljucanNivo = 0;
}

void KameraMovement::showCard(int number, int stars) {
    const Object& card = sceneObject(fmt::format("LevelsWorld{0}/Level{1}/Level{1}Move", world(), number));
    const bool locked = stars == LevelEntry::locked;
    setLabel(card.at("TextNumberLevel"), locked ? "" : std::to_string(number), Fit::Off);
    // Only the level just unlocked gets the clip, and not while the hero is in a chest. The early
    // return keeps the lines below from setting the open look over the clip.
    if (stars == 0 && number == StagesParser::zadnjiOtkljucanNivo && !heroInChest()) {
        // The clip takes the padlock off and turns the card.
        card.get<Animator>().play("KatanacExplosion");
        playSound(PlaySounds::Play_OtkljucavanjeNivoa);
        return;
    }
    // Two stars take the look of "RefCardStar2"; an open level without stars takes "RefCardStar0"
    // and the looping clip.
    card.get<SpriteRenderer>().sprite = lookOf(locked ? "RefCardClose" : fmt::format("RefCardStar{}", stars));
    card.get<SpriteRenderer>("Katanac").setEnabled(locked);
    card.get<Animator>().play(stars == 0 ? "NewLevelLoop" : "Still");
}

// Returns true only if the hero was put back at the chest he had entered. Otherwise he goes to his
// current level, or stays where he is.
bool KameraMovement::placeHero() {
    StagesParser::dodatnaProveraIzasaoIzBonusa = false;
    // The chest is looked up only on the island where the position was saved, because chest
    // numbers repeat on each island.
    Object* chest = worldOfSavedPosition == world() ? pronadjiKovceg(chestOfSavedPosition) : nullptr;
    if (heroInChest() && chest) {
        const ChestName name(chest->name());
        // The progress may have been reset or replaced since he walked in.
        if (Progress::bonusChests().state(world(), name.number) != BonusChests::State::GateClosed) {
            trenutniKovceg = kovcegNaPocetku = chest;
            monkeyCurrentLevelIndex = GetMapLevelIndex(name.level);
            holderMajmun->setPosition(StagesParser::pozicijaMajmuncetaNaMapi);
            return true;
        }
    }
    // A saved position that was not used is dropped, so it cannot put the hero at a chest on a
    // later visit.
    StagesParser::pozicijaMajmuncetaNaMapi = Vec3(0);
    if (Progress::level(levelIndex(world(), 0)).isWon()) {
        monkeyCurrentLevelIndex = GetMapLevelIndex(StagesParser::trenutniNivoNaOstrvu[world()]);
        holderMajmun->setPosition(izmedjneTacke->child(monkeyCurrentLevelIndex).position());
    }
    return false;
}

void KameraMovement::showCounters() {
    showTotals();
    setLabel(*interface_, "FB Login/Text/Number", fmt::format("+{}", StagesParser::LoginReward), Fit::Off);
    setLabel(popup(Video), "WatchVideoReward", fmt::format("+{}", StagesParser::watchVideoReward));
}

// The texts are read anew on each call, so calling this again is enough after a language change.
// Rewards and star counts are numbers and are left to showCounters() and InitLevels().
void KameraMovement::changeLanguage() {
    using Texts = LanguageManager;
    setLabel(*interface_, "FB Login/Log In", Texts::LogIn);
    setLabels(popup(Mission), {{"Level No", Texts::Level}, {"MissionText", Texts::Mission}});
    setLabels(popup(ChestReward), {{"RewardText", Texts::Reward}, {"Button_CollectReward/Text", Texts::Collect}});
    setLabels(popup(Unlock), {{"Bonus Level", Texts::BonusLevel},
                              {"Unlock", Texts::Unlock},
                              {"Button_UnlockBonusYES/Text", Texts::Yes},
                              {"Button_UnlockBonusNO/Text", Texts::No}});
    setLabels(popup(Video), {{"Free Coins", Texts::FreeCoins},
                             {"WatchVideoText", Texts::WatchVideo},
                             {"NotAvailableText", Texts::NoVideo},
                             {"Button_WatchVideoYES/Text", Texts::Yes},
                             {"Button_WatchVideoNO/Text", Texts::No}});
    setLabel("ShopKucica/Sign", Texts::Shop);
}
