/*
 * Puts a connection check before signing in, logging out and the video notice. Logging out takes
 * two steps: DoLogout starts it and sets logoutKliknut, and ProveraZaLogoutZbogDugmica tidies the
 * menu when the settings close.
 */
#include "engine/Engine.h"
#include "menu/MainScene.h"
#include "online/FacebookManager.h"
#include "progress/StoredKeys.h"
#include "shop/ShopManagerFull.h"
#include "ui/CheckInternetConnection.h"

namespace {

/// "Signed in": 1 has the menu sign the player in again by itself.
constexpr const char* rememberedSignIn = "Logovan";

FacebookManager& social() { return *FacebookManager::FacebookObject; }

}  // namespace

Routine MainScene::checkConnectionForAutologin() {
    const Ref<CheckInternetConnection> connection = CheckInternetConnection::Instance();
    co_await connection->checkInternetConnection();
    // Read only after the wait, when the check has finished. Without a connection the automatic
    // sign-in is dropped silently.
    if (connection->internetOK) social().autoLogin();
}

void MainScene::checkConnectionForLoginButton() {
    // The shop is to be built anew from the profile that the sign-in brings.
    FacebookManager::KorisnikoviPodaciSpremni = false;
    ShopManagerFull::ShopInicijalizovan = false;
    whenOnline(*this, [] { social().signInFrom(FacebookManager::MainMenu); });
}

void MainScene::checkConnectionForLeaderboardLogin() {
    whenOnline(*this, [] {
        FacebookManager::MestoPozivanjaLogina = FacebookManager::MainMenu;
        social().FaceInvite();
    });
}

void MainScene::checkConnectionForWatchVideo() {
    whenOnline(*this, [] { CheckInternetConnection::Instance()->NoVideosAvailable_OpenPopup(); });
}

void MainScene::checkConnectionForLogout() {
    whenOnline(*this, [this] { DoLogout(); });
}

void MainScene::DoLogout() {
    if (!FacebookManager::isLoggedIn()) return;
    logoutKliknut = true;
    setTabUsable(LogOutTab, false);
    // The answer comes through a callback, so the menu is tested before its tab is touched. A
    // failed log-out makes the tab usable again.
    social().logOut([menu = Ref(*this)](bool loggedOut) {
        if (menu) menu->setTabUsable(LogOutTab, !loggedOut);
    });
}

void MainScene::ProveraZaLogoutZbogDugmica() {
    // The exchange clears the flag on every call, so one click is settled at most once.
    if (!std::exchange(logoutKliknut, false) || FacebookManager::isLoggedIn()) return;
    if (store().getInt(rememberedSignIn, 0) == 1) store().setInt(rememberedSignIn, 0);
    store().erase(StoredKeys::languagePicked);
    store().save();
    showSignedOut();
}
