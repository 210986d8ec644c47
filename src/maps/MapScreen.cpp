/*
 * Holds what the map screens share: totals, layout, the last part of their start, sign-in and the
 * way out through the doors. interface_ and guiCamera must be set before the layout and the totals
 * are used.
 */
#include "maps/MapScreen.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "progress/Progress.h"
#include "ui/CheckInternetConnection.h"
#include "ui/Doors.h"
#include "ui/Labels.h"
#include "ui/PlaySounds.h"

namespace {

constexpr float starsViewportX = 0.89f;
constexpr float shopMergeDelay = 1;

}  // namespace

Camera& MapScreen::camera() const { return get<Camera>(); }

TextMesh& MapScreen::coinCounter() const { return interface_->get<TextMesh>("_TopLeft/Coins/Coins Number"); }

// Takes the name by value because the coroutine can outlive the caller's string.
Routine MapScreen::UcitajOstrvo(std::string scene) {
    leaving_ = true;
    co_await Doors::leaveFor(scene);
}

void MapScreen::showTotals() const {
    setNumber(coinCounter(), StagesParser::currentMoney);
    setNumber(interface_->at("_TopLeft/PTS/PTS Number"), StagesParser::currentPoints);
    setNumber(interface_->at("_TopLeft/BananaHolder/Bananas/Banana Number"), StagesParser::currentBananas);
}

void MapScreen::pinToViewport(Object& element, float viewportX) const {
    // Changes x alone, so the element keeps its height on the screen.
    element.setX(guiCamera->viewportToWorld({viewportX, 0}).x);
}

void MapScreen::layOutInterface() const {
    pinToViewport(interface_->at("_TopLeft"), 0);
    pinToViewport(interface_->at("TotalStars"), starsViewportX);
}

void MapScreen::finishStart() {
    // Music that is already playing goes on without starting over.
    if (!PlaySounds::isPlaying(PlaySounds::BackgroundMusic_Menu)) playMusic(PlaySounds::Play_BackgroundMusic_Menu);
    if (FacebookManager::isLoggedIn()) interface_->at("FB Login").setActive(false);
    // The exchange clears the flag, so a pending shop merge is run once.
    if (std::exchange(StagesParser::obucenSeLogovaoNaDrugojSceni, false))
        after(shopMergeDelay, [this] { MaliDelayPreNegoDaSePozoveCompareScoresShopDeo(); });
}

void MapScreen::MaliDelayPreNegoDaSePozoveCompareScoresShopDeo() {
    // The call comes a second late, so the instance is looked up again and may be missing.
    if (const Ref<StagesParser> progress = StagesParser::Instance()) progress->ShopDeoIzCompareScores();
}

void MapScreen::refreshSharedTexts() {
    CheckInternetConnection::Instance()->refreshText();
    Progress::reloadTips();
}

void MapScreen::signIn(FacebookManager::Origin origin, std::function<void()> release) {
    whenOnline(*this, [screen = Ref(*this), origin, release = std::move(release)] {
        playSound(PlaySounds::Play_Button_OpenLevel);
        FacebookManager::FacebookObject->signInFrom(origin, [screen, release](bool signedIn) {
            // The answer may come after the screen is gone; then there is no button to hide, and
            // release is not called.
            if (!screen) return;
            if (signedIn) screen->interface_->at("FB Login").setActive(false);
            release();
        });
    });
}
