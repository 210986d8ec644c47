#pragma once

/// The placement of a request for an ad. The numbers and the spelling of the names travel to the ad networks.
enum class SubScenePortal {
    Undefined,
    GameTopBanner,
    GameBottomBanner,
    GamePauseInetr,
    ShopClickInter,
    CustomizeClickInter,
    Power_UpsClickInter,
    CompletedProductsInter,
    GameCompleteInter,
    GameFailedInter,
    GameStartInetr,
    GameDoubleReward,
    FreeMoneyReward,
    ReviveReward,
    ShopFreeMoneyReward,
    MapFreeMoneyReward,
    GameLevelStart = 10000,
    GameLevelEnd,
};
