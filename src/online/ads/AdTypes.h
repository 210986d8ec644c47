#pragma once

#include <string>

#include "online/ads/SubScenePortal.h"

namespace adSdk {

/// The ad networks. The numbers are those of "adConfig.json".
enum class ADSDKType { SHAREIT, GOOGLE, TRASSION, PELMO, HUAWEI, TENCENT, BYTEDANCE, TOPON };

}  // namespace adSdk

/// The kind of ad that a placement shows.
enum class ADType { Inter, Banner, Reward, None };

enum class BannerAdPosition { Top, Bottom };

/// The group of screens that a placement belongs to.
enum class SummaryScenePortal { StartScene, LevelSelect, ShopScene, GameScene, MenuScene };

// The names as they are sent to the networks and written in the log.
std::string nameOf(SubScenePortal placement);
std::string nameOf(SummaryScenePortal group);
std::string nameOf(ADType type);
std::string nameOf(adSdk::ADSDKType network);
