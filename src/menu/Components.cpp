/*
 * Registers the menu's component types under their names and hands FacebookManager the functions
 * through which it updates the menu.
 */
#include "menu/Components.h"

#include "engine/Engine.h"
#include "engine/scene/Type.h"
#include "menu/MainScene.h"
#include "menu/legacy/MainMenuManage.h"
#include "menu/legacy/MainMenuManageFull.h"
#include "menu/legacy/MainMenuManager.h"
#include "menu/legacy/RotateLogo.h"
#include "online/FacebookManager.h"

void addMenuTypes(TypeTable& types) {
    types.add<MainScene>("MainScene");

    types.add<MainMenuManage>("MainMenuManage");
    types.add<MainMenuManageFull>("MainMenuManageFull");
    types.add<MainMenuManager>("MainMenuManager");
    types.add<RotateLogo>("RotateLogo");

    SocialScreens& social = FacebookManager::screens;
    social.signedIn = MainScene::showSignedIn;
    social.signedOut = MainScene::showSignedOut;
    social.friendScores = MainScene::showFriendScores;
    social.friendPicture = MainScene::showFriendPicture;
    social.coinsReward = MainScene::showCoinsReward;
    // OcistiLeaderboard needs a menu object, so one is looked up at each call; without one,
    // nothing happens.
    social.clearLeaderboard = [] {
        if (MainScene* menu = findComponent<MainScene>()) menu->OcistiLeaderboard();
    };
}
