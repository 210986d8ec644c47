// The two endings of a run: the failure screen, and the win with its count of points and stars.

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "gameplay/FriendsBoard.h"
#include "gameplay/Manage.h"
#include "gameplay/MissionManager.h"
#include "gameplay/Outfit.h"
#include "gameplay/SetRandomStarsManager.h"
#include "gameplay/StarMarks.h"
#include "online/FacebookManager.h"
#include "online/ads/AdManager.h"
#include "progress/Progress.h"
#include "ui/Labels.h"
#include "ui/PlaySounds.h"
#include "ui/Popup.h"

namespace {

// Ends a run once, as a failure or a win: endRun() admits the first ending and bringIn() shows its
// popup. A win pays out the coins; an ordinary level then settles the points against the best
// score and counts them up with bar and stars, while a bonus level skips that. Both kinds finish
// in WaitForSave(), which holds the buttons back until StagesParser::saving turns true. The count
// clears that flag before it calls GoBack() on the star manager, and this order must stay.
constexpr float quickWinSeconds = 40;
constexpr float secondsToConfetti = 1.2f, secondsToCount = 2;
/// Lengths of the bar a second.
constexpr float barSpeed = 0.5f;
/// The rating is asked for after this stage of a world.
constexpr int ratingStage = 5;
/// "Last played level": the highest that has been won.
constexpr const char* highestWonKey = "PoslednjiOdigranNivo";
/// The panel steps aside for the friends' board, and the two shrink to fit a narrow screen.
constexpr Vec3 besideBoard{-7.4f, 0, 0}, scaleWithBoard{0.93f, 0.93f, 1};

/// Centres a word and its number as one line.
void setSideBySide(Object& word, Object& number) {
    constexpr float gap = 0.55f;
    const auto width = [](const Object& label) { return label.get<TextMesh>().localBounds().size().x; };
    const auto setX = [](Object& label, float x) {
        label.setLocalPosition({x, label.localPosition().y, label.localPosition().z});
    };
    // Each is shifted by half of the other's width plus the gap, which takes labels anchored at
    // their centre. A word 2 wide and a number 1 wide go to -0.775 and 1.275: they cover -1.775 to
    // 0.225 and 0.775 to 1.775, centred with 0.55 between them.
    setX(word, -(width(number) + gap) / 2);
    setX(number, (width(word) + gap) / 2);
}

}  // namespace

// The pause and the clock are stopped even when the answer is false. True comes once, and not at
// all when the player is already leaving.
bool Manage::endRun() {
    pauseEnabled = measureTime = false;
    return !leaving && !std::exchange(ended, true);
}

void Manage::bringIn(Object& popup, std::string_view state, void (*jingle)()) {
    takeCardsAway();
    PlaySounds::Stop_BackgroundMusic_Gameplay();
    playSound(jingle);
    // Only x and y follow the camera; the depth stays as it was set in the scene.
    popup.up().setXY(guiCamera->object().position());
    // Activated before its animator is told to play, since an inactive object does not animate.
    popup.setActive(true);
    popup.up().get<Animator>().play("LevelWinLoseDolazak");
    popup.get<Animator>().play(state);
}

void Manage::showFailedScreen() {
    if (!endRun()) return;
    adSdk::AdManager::Instance()->requestShowInterAd(SubScenePortal::GameFailedInter);
    wearOutfit(FailedScreenHolder->at("Popup za LOSE/Dazed Hero/PrinceGorilla"));
    bringIn(*FailedScreenHolder, "LevelLoseUlaz", PlaySounds::Play_Level_Failed_Popup);
    Progress::storeTotals();
}

void Manage::ShowWinScreen() {
    if (!endRun()) return;
    adSdk::AdManager::Instance()->requestShowInterAd(SubScenePortal::GameCompleteInter);
    Object& popup = *Win_CompletedScreenHolder;
    Progress::addCoins(coinsCollected);
    setLabel(popup, "Coins Won/Number", fmt::format("+{}", coinsCollected), Fit::Off);
    popup.at("FB Invite Large").setActive(FacebookManager::isLoggedIn());
    bringIn(popup, "LevelWinUlaz", PlaySounds::Play_Level_Completed_Popup);
    invoke("OpaliPartikle", secondsToConfetti);

    if (StagesParser::bonusLevel)
        showBonusWin();
    else
        showLevelWin();
}

// There are no points or stars to count here, so the save and the buttons follow at once.
void Manage::showBonusWin() {
    starManager->GoBack();
    start(WaitForSave());
}

void Manage::showLevelWin() {
    const Object& popup = *Win_CompletedScreenHolder;
    const Object& header = popup.at("Popup za WIN/Header za win popup/Text");
    setNumber(header.at("Level No"), StagesParser::currStageIndex + 1);
    setSideBySide(header.at("Level"), header.at("Level No"));

    // Has to come before pointsForDisplay is taken, so that the count on screen includes the
    // bonus. Exactly 40 seconds still earns it.
    if (aktivnoVreme <= quickWinSeconds) points += MissionManager::points3Stars;
    pointsForDisplay = points;
    const int best = Progress::level(StagesParser::currentLevel - 1).points;
    // Only the improvement joins the total. With a best of 300, a run of 450 adds 150; a run of
    // 200 adds nothing, shows 200 in the count and sends 300 to the friends' board.
    if (points > best) Progress::addPoints(points - best);
    points = std::max(points, best);

    const bool signedIn = FacebookManager::isLoggedIn();
    for (const char* part : {"FB Share", "Friends FB level WIN"}) popup.at(part).setActive(signedIn);
    if (signedIn) {
        Object& panel = popup.at("Popup za WIN");
        // The shift is relative to the present place, so it may happen only once; endRun() sees to
        // that.
        panel.setLocalPosition(panel.localPosition() + besideBoard);
        popup.up().setLocalScale(scaleWithBoard);
        popup.get<FriendsBoard>("Friends FB level WIN").getFriendsScoresOnLevel(StagesParser::currentLevel, points);
    }
    Progress::markChanged();
    start(waitForStars());
}

// starsGained remembers what has been given, so calling this every frame repeats nothing. The
// sounds count from 0 and the objects from 1: the first star plays sounds[0] on "Stars Polja 1".
// More than three would run past the sounds.
void Manage::awardStarsUpTo(int stars) {
    constexpr void (*sounds[])() = {PlaySounds::Play_GetStar, PlaySounds::Play_GetStar2, PlaySounds::Play_GetStar3};
    while (starsGained < stars) {
        playSound(sounds[starsGained++]);
        const Object& star = Win_CompletedScreenHolder->at(fmt::format("Popup za WIN/Stars Polja {}", starsGained));
        star.get<Animation>().play();
        star.at("Star Vatromet").setActive(true);
    }
}

Routine Manage::waitForStars() {
    const StarMarks marks(MissionManager::points3Stars);
    const Object& panel = Win_CompletedScreenHolder->at("Popup za WIN");
    setNumber(panel.at("ProgressBarHolder/3StarsPtsText"), marks.threeStars());
    // Cleared before GoBack() below; cleared after it, a finished save could be missed and
    // WaitForSave() would wait on.
    StagesParser::saving = false;
    co_await wait(secondsToCount);

    Object& bar = panel.at("ProgressBarHolder/ProgressBarPivot");
    // At half a length a second, a full bar takes 2 seconds and a half-full one 1.
    const float seconds = marks.share(pointsForDisplay) / barSpeed;
    for (float elapsed = 0;; elapsed += Time::delta()) {
        const bool done = elapsed >= seconds;
        // A share of 0 makes seconds 0 and the first pass is already done, so nothing is divided
        // by 0. The last pass uses the exact score, free of rounding.
        const float part = done ? 1 : elapsed / seconds;
        const int shown = done ? pointsForDisplay : static_cast<int>(pointsForDisplay * part);
        const float filled = marks.share(pointsForDisplay) * part;
        bar.setLocalScale({filled, 1, 1});
        setNumber(panel.at("Polje za unos poena Na Level WIN/Points Number level win"), shown);
        // The stars keep pace with the bar, which a score beyond the last mark fills no faster.
        awardStarsUpTo(marks.starsFor(done ? shown : static_cast<int>(filled * marks.threeStars())));
        if (done) break;
        co_await nextFrame();
    }
    starManager->GoBack();
    co_await WaitForSave();
}

// The count without a bar, one star each quarter of a second and no wait after the last possible
// one. It goes by points, which may be the earlier best, not by the score of this run.
Routine Manage::waitForStars1() {
    constexpr float secondsPerStar = 0.25f;
    StagesParser::saving = false;
    co_await wait(secondsToCount);
    const int stars = StarMarks(MissionManager::points3Stars).starsFor(points);
    for (int star = 1; star <= stars; ++star) {
        awardStarsUpTo(star);
        if (star < starsPerLevel) co_await wait(secondsPerStar);
    }
    starManager->GoBack();
    co_await WaitForSave();
}

// The win buttons get their colliders only after the save, so the player cannot leave by them
// before it is done.
Routine Manage::WaitForSave() {
    while (!StagesParser::saving) co_await nextFrame();
    if (FacebookManager::isLoggedIn()) {
        FacebookManager::FacebookObject->scoreToSet = StagesParser::currentPoints;
        FacebookManager::FacebookObject->proveraPublish_ActionPermisije();
    }
    for (const char* name : {"Button Mapa_Win", "Button Restart_Win", "Button Next_Win"}) {
        const Object& button = Win_CompletedScreenHolder->at("Popup za WIN").at(name);
        button.get<BoxCollider>().setEnabled(true);
        button.get<Animation>().play();
    }
    StagesParser::saving = false;
    // In a bonus level currStageIndex is not the stage just played, so neither the rating nor the
    // highest level may go by it.
    if (StagesParser::bonusLevel) co_return;

    // The index counts from 0, so 5 is the stage the header shows as 6. The question returns on
    // later wins there until alreadyRatedKey is stored.
    if (StagesParser::currStageIndex == ratingStage && !store().has(alreadyRatedKey)) {
        openPopup(at("RATE HOLDER"));
        makniPopup = Modal::Rate;
    }
    // The record only rises: with 12 stored, winning level 7 again leaves 12.
    if (store().getInt(highestWonKey) < StagesParser::currentLevel) {
        store().setInt(highestWonKey, StagesParser::currentLevel);
        store().save();
    }
}

void Manage::OpaliPartikle() { Win_CompletedScreenHolder->up().at("Partikli Level Finish Win").setActive(true); }

void Manage::UnlockWorld(int world) {
    constexpr float drawnForCameraSize = 7.5f;
    Object& holder = at("WORLD UNLOCKED TURBO HOLDER");
    const Object& card = holder.at("WORLD UNLOCKED HOLDER");
    card.at(fmt::format("AllWorldPicturesHolder/WorldBg{}", world)).setActive(true);
    card.at(fmt::format("Number Holder/WorldNumber{}", world)).setActive(true);
    const Camera& camera = Camera::main();
    holder.setPosition(camera.object().position() + Vec3(0, 0, 2));
    // Keeps the card the same size on screen: a camera size of 15 doubles it. The factor applies
    // to the present scale, so a second call would enlarge it again.
    holder.setLocalScale(holder.localScale() * camera.size / drawnForCameraSize);
    holder.setActive(true);
}
