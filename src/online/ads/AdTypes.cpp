/*
 * Gives the enum values their names, for log lines and for reading: AdManager finds a value by
 * comparing text with these names. Each table is indexed by the enum's number, so its order must
 * follow the enum. Placements and networks outside their table come back as digits, while the
 * other two types throw.
 */
#include "online/ads/AdTypes.h"

#include <array>

std::string nameOf(SubScenePortal placement) {
    static constexpr std::array names{
        "Undefined",         "GameTopBanner",       "GameBottomBanner",    "GamePauseInetr",
        "ShopClickInter",    "CustomizeClickInter", "Power_UpsClickInter", "CompletedProductsInter",
        "GameCompleteInter", "GameFailedInter",     "GameStartInetr",      "GameDoubleReward",
        "FreeMoneyReward",   "ReviveReward",        "ShopFreeMoneyReward", "MapFreeMoneyReward"};
    const int value = static_cast<int>(placement);
    // These two have no place in the table and are compared by value first.
    if (placement == SubScenePortal::GameLevelStart) return "GameLevelStart";
    if (placement == SubScenePortal::GameLevelEnd) return "GameLevelEnd";
    return value >= 0 && value < static_cast<int>(names.size()) ? names[value] : std::to_string(value);
}

std::string nameOf(SummaryScenePortal group) {
    static constexpr std::array names{"StartScene", "LevelSelect", "ShopScene", "GameScene", "MenuScene"};
    // at() throws std::out_of_range for a number without a name.
    return names.at(static_cast<int>(group));
}

std::string nameOf(ADType type) {
    static constexpr std::array names{"Inter", "Banner", "Reward", "None"};
    return names.at(static_cast<int>(type));
}

std::string nameOf(adSdk::ADSDKType network) {
    static constexpr std::array names{"SHAREIT", "GOOGLE",  "TRASSION",  "PELMO",
                                      "HUAWEI",  "TENCENT", "BYTEDANCE", "TOPON"};
    const int value = static_cast<int>(network);
    return value >= 0 && value < static_cast<int>(names.size()) ? names[value] : std::to_string(value);
}
