/*
 * Opens and closes the leaderboard and fills its rows. A row shows either a friend or an
 * invitation, and showInvitation and showFriend switch between the two. The static methods are
 * called from outside the menu and reach it through instance, returning at once when there is
 * none. Signed out, a single row stays and scrolling is off; once scores arrive, all the rows
 * return and scrolling starts.
 */
#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "menu/MainScene.h"
#include "online/FacebookManager.h"
#include "progress/StagesParser.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"
#include "ui/SwipeLists.h"

namespace {

/// The row that the list rests on at first, and the local height at which it stands then.
constexpr int loginRow = 1;
constexpr float loginRowHeight = -1.85f;

void showInvitation(const Object& row, const std::string& text, int reward, bool withCoin) {
    row.at("Friend").setActive(false);
    row.at("FB Invite").setActive(true);
    row.at("FB Invite/Coin Shop").setActive(withCoin);
    setLabel(row.at("FB Invite/Invite"), text);
    setLabel(row.at("FB Invite/Coin Number"), fmt::format("+{}", reward), Fit::Off);
}

// The place counts from 1 and is part of the labels' names: the third row holds "Name 3" and "Pts
// Number 3". It must therefore be the row's own place.
void showFriend(const Object& row, std::size_t place, const MainScene::FriendScore& entry) {
    row.at("FB Invite").setActive(false);
    row.at("Friend").setActive(true);
    row.at("Friend/LeaderboardYou").setActive(entry.isPlayer);
    setLabel(row, fmt::format("Name {}", place), entry.name);
    setLabel(row, fmt::format("Pts Number {}", place), entry.score);
}

}  // namespace

void MainScene::AktivirajLeaderboard() { ObjLeaderboard::setOn(true); }
void MainScene::DeaktivirajLeaderboard() { ObjLeaderboard::setOn(false); }

void MainScene::openLeaderboard() {
    leaderboard_->get<Animation>().play("MeniDolazak");
    LeaderboardOtvoren = true;
    // Signed out there is one row, so there is nothing to scroll.
    if (FacebookManager::isLoggedIn()) invoke("AktivirajLeaderboard", listDelay);
}

void MainScene::closeLeaderboard() {
    LeaderboardOtvoren = false;
    leaderboard_->get<Animation>().play("MeniOdlazak");
    invoke("DeaktivirajLeaderboard", listDelay);
}

void MainScene::OcistiLeaderboard() {
    forgetFriendRows();
    FacebookManager::FacebookObject->forgetFriends();
}

// Clears just the marker of the player's own row; names, scores and pictures stay until they are
// overwritten.
void MainScene::forgetFriendRows() const {
    for (const Ref<Object>& row : FriendsObjects) row->at("Friend/LeaderboardYou").setActive(false);
}

void MainScene::showSignedIn() {
    if (!instance) return;
    FacebookLogIn->setActive(false);
    LeaderBoardInvite->setActive(true);
    instance->leaderboard_->at("Trophy").setActive(false);
}

void MainScene::showSignedOut() {
    if (!instance) return;
    FacebookLogIn->setActive(true);
    LeaderBoardInvite->setActive(false);
    instance->leaderboard_->at("Trophy").setActive(true);
    instance->DeaktivirajLeaderboard();
    instance->forgetFriendRows();

    Object& login = *instance->FriendsObjects.at(loginRow);
    // Compares addresses, so exactly the login row stays active.
    for (const Ref<Object>& row : instance->FriendsObjects) row->setActive(row == &login);
    // Puts the row at its fixed height wherever it stood before; x and z are kept.
    login.setLocalPosition({login.localPosition().x, loginRowHeight, login.localPosition().z});
    showInvitation(login, LanguageManager::LogIn, StagesParser::LoginReward, false);
}

void MainScene::showFriendScores(const std::vector<FriendScore>& scores) {
    if (!instance) return;
    for (std::size_t i = 0; i < instance->FriendsObjects.size(); ++i) {
        Object& row = *instance->FriendsObjects[i];
        row.setActive(true);
        // With ten rows and three scores, rows 0 to 2 show places 1 to 3 and rows 3 to 9 become
        // invitations. Scores beyond the last row are not shown.
        if (i < scores.size())
            showFriend(row, i + 1, scores[i]);
        else
            showInvitation(row, LanguageManager::InviteFriendsAndEarn, StagesParser::InviteReward, true);
    }
    instance->AktivirajLeaderboard();
}

void MainScene::showFriendPicture(int row, const Sprite& picture) {
    // Here the row counts from 0, unlike the place in showFriend. An empty picture or a row out of
    // range leaves everything as it is.
    if (!instance || !picture || row < 0 || row >= std::ssize(instance->FriendsObjects)) return;
    instance->FriendsObjects[row]->get<SpriteRenderer>("Friend/Picture").sprite = picture;
}
