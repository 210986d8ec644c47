/*
 * Chooses one ad network and passes every request for an ad on to its helper component. On waking,
 * the network and its ids come from the scene, then from the file, then from a setting, and only
 * after that is the helper set up. Requests arrive by direct call or through the event bus, and
 * both ways end in the same request methods. Reward requests are also checked against the table of
 * placements. When currentAdHelperInstance is empty, requests show nothing and a reward callback
 * gets false.
 */
#include "online/ads/AdManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "online/ExactInt.h"
#include "online/ads/AdDevice.h"
#include "online/ads/AdUtils.h"
#include "online/ads/EventManager.h"
#include "online/ads/GoogleAdHelper.h"
#include "online/ads/HuaweiADHelper.h"
#include "online/ads/PlaceholderAdHelpers.h"
#include "online/ads/ShareItADHelper.h"
#include "online/ads/TencentADHelper.h"
#include "online/ads/TopOnADHelper.h"
#include "online/ads/TrassionADHelper.h"
#include "platform/Json.h"
#include "progress/Progress.h"

namespace adSdk {

namespace {

// MapFreeMoneyReward has to stay the highest placement that a table row can name, since named()
// tries only the values below this count. The same holds for TOPON and the networks.
constexpr int placementCount = static_cast<int>(SubScenePortal::MapFreeMoneyReward) + 1;
constexpr int networkCount = static_cast<int>(ADSDKType::TOPON) + 1;

// Line breaks and tabs count as blanks and empty words are dropped, so the text in a scene may be
// spread over several indented lines.
std::vector<std::string> splitWords(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return std::isspace(static_cast<unsigned char>(c)); }, ' ');
    std::vector<std::string> words = split(text, ' ');
    std::erase_if(words, [](const std::string& word) { return word.empty(); });
    return words;
}

/// The first `count` values of `E`, by name.
template <class E>
std::optional<E> named(std::string_view text, int count) {
    // The comparison is exact, including upper and lower case, and goes through nameOf, so the
    // names in the settings and the scene are those of its tables.
    for (int value = 0; value < count; ++value)
        if (nameOf(static_cast<E>(value)) == text) return static_cast<E>(value);
    return {};
}

// For text that must be right: where named() gives nothing, this throws and quotes the word.
template <class E>
E choose(std::string_view text, int count, std::string_view what) {
    if (const auto value = named<E>(text, count)) return *value;
    throw Error(fmt::format("\"{}\" is no {}", text, what));
}

}  // namespace

void AdManager::describe(Type<AdManager>& type) {
    type.choice("currentActiveSDK", &AdManager::currentActiveSDK,
                "SHAREIT GOOGLE TRASSION PELMO HUAWEI TENCENT BYTEDANCE TOPON")
        .field("TestMode", &AdManager::TestMode)
        .field("DebugMode", &AdManager::DebugMode)
        .field("UseToast", &AdManager::UseToast)
        .field("loadConfigFromFile", &AdManager::loadConfigFromFile)
        .reader("configs",
                [](AdManager& self, const Field& field) {
                    std::string text;
                    read(field, text);
                    for (const std::string& entry : split(text, ';')) {
                        const auto words = splitWords(entry);
                        // A ';' after the last entry leaves an empty piece, which is no error.
                        if (words.empty()) continue;
                        if (words.size() != 5)
                            throw Error(fmt::format("\"{}\" is not NETWORK app banner reward inter", entry));
                        self.configs.push_back({choose<ADSDKType>(words[0], networkCount, "ad network"), words[1],
                                                words[2], words[3], words[4]});
                    }
                })
        .reader("placements", [](AdManager& self, const Field& field) {
            std::string text;
            read(field, text);
            for (const std::string& row : splitWords(text)) {
                // "ReviveReward=Reward/GameScene" splits into the placement and
                // "Reward/GameScene", and that into the kind and the group. A second row for the
                // same placement replaces the first.
                const auto parts = split(row, '=');
                const auto kinds = parts.size() == 2 ? split(parts[1], '/') : std::vector<std::string>{};
                const auto placement = named<SubScenePortal>(parts[0], placementCount);
                if (kinds.size() != 2 || !placement)
                    throw Error(fmt::format("\"{}\" is not written Placement=Kind/Group", row));
                // The counts 4 and 5 are the lengths of the tables in nameOf for these two types.
                // Those tables throw for a number past their end, so a larger count would turn a
                // misspelt word into a different exception.
                self.shareitADScenePortal[*placement] = {choose<ADType>(kinds[0], 4, "kind of ad"),
                                                         choose<SummaryScenePortal>(kinds[1], 5, "group of screens")};
            }
        });
}

void AdManager::onAwake() {
    instance = this;
    object().keepAcrossScenes();
    AdDevice::ensure();
    if (TestMode) AdUtils::MakeToast("正在使用测试模式");
    // The order decides who wins: the file replaces the scene's values, the setting replaces the
    // file's network, and InitManager must come last because it reads the result.
    if (loadConfigFromFile) loadConfig();
    chooseFromSettings();
    InitManager();
}

namespace {

/// A network's number.
std::optional<ADSDKType> networkOf(const nlohmann::json& object, const char* field) {
    const auto number = object.find(field);
    if (number == object.end()) return {};
    // The number is not checked against the known networks. A 42 passes here, reaches the default
    // case in InitSDKHelper and is logged there as "42".
    if (const auto exact = exactInt(*number)) return static_cast<ADSDKType>(*exact);
    return {};
}

}  // namespace

// One bad entry rejects the whole text, so a caller gets a complete configuration or none. An
// empty list of entries is accepted.
std::optional<AdConfig> parseAdConfig(std::string_view text) {
    const auto json = platform::parseJson(text);
    if (!json.is_object()) return {};
    const auto entries = json.find("configs");
    const auto active = networkOf(json, "currentActiveSDK");
    if (entries == json.end() || !entries->is_array() || !active) return {};
    AdConfig read;
    read.currentActiveSDK = *active;
    for (const auto& entry : *entries) {
        const auto type = entry.is_object() ? networkOf(entry, "type") : std::nullopt;
        if (!type) return {};
        AdIDConfig& ids = read.configs.emplace_back();
        ids.type = *type;
        // The pointers lead into the entry just added to the vector. They hold only until the next
        // emplace_back, so they must not outlive this turn of the loop.
        for (const auto& [field, value] : {std::pair{"appId", &ids.appId}, std::pair{"bannerId", &ids.bannerId},
                                           std::pair{"rewardId", &ids.rewardId}, std::pair{"interId", &ids.interId}}) {
            const auto found = entry.find(field);
            if (found == entry.end() || !found->is_string()) return {};
            *value = found->get<std::string>();
        }
    }
    return read;
}

void AdManager::loadConfig() {
    const std::string text = AdUtils::LoadFileAsync("adConfig.json");
    logDebug("async:" + text);
    auto read = parseAdConfig(text);
    // Nothing has been assigned yet, so the network and ids from the scene stay in force.
    if (!read) return logDebug("配置文件错误");
    configs = std::move(read->configs);
    currentActiveSDK = read->currentActiveSDK;
}

void AdManager::chooseFromSettings() {
    const std::string network = config().text("ads_network");
    if (network.empty()) return;
    if (const auto chosen = named<ADSDKType>(network, networkCount)) {
        currentActiveSDK = *chosen;
        return;
    }
    // A name that is not known is reported, and the network chosen so far stays.
    logError(fmt::format("The setting ads_network: \"{}\" is no ad network", network));
}

void AdManager::InitManager() {
    InitSDKHelper();
    // The events stay as long as the manager: a button pressed after it has gone asks nobody.
    const Ref<AdManager> self = this;
    const auto listen = [&](const char* name, void (AdManager::*handler)(const CustomEventArgs&)) {
        // The number that RegisterEvent returns is kept with the event's name, because onDestroy
        // needs both to remove the listener.
        listeners_.emplace_back(name, EventManager::RegisterEvent(name, [self, handler](const CustomEventArgs& args) {
                                    if (self) (self.get()->*handler)(args);
                                }));
    };
    listen("ShowBannerAd", &AdManager::onShowBannerAd);
    listen("ShowInterAd", &AdManager::onShowInterAd);
    listen("ShowRewardAd", &AdManager::onShowRewardAd);
}

void AdManager::onDestroy() {
    // The list is emptied before the loop starts, so a second call would find nothing left to
    // remove.
    for (const auto& [name, listener] : std::exchange(listeners_, {})) EventManager::RemoveEvent(name, listener);
    if (instance == this) instance = nullptr;
}

// Finds the helper on the manager's own object or adds it there. Switching away from a network and
// back therefore meets the same component, which may already be initialised.
template <class Helper>
IAdHelper* AdManager::helper(IAdHelper*& field) {
    Helper* found = object().tryGet<Helper>();
    field = found ? found : &object().add<Helper>();
    return field;
}

// Sets currentAdHelperInstance for currentActiveSDK. It runs at the start and again after each
// change of network, so it has to cope with helpers that are already set up.
void AdManager::InitSDKHelper() {
    const auto entry =
        std::ranges::find_if(configs, [&](const AdIDConfig& ids) { return ids.type == currentActiveSDK; });
    IAdHelper* chosen = nullptr;
    switch (currentActiveSDK) {
        case ADSDKType::SHAREIT: chosen = helper<ShareItADHelper>(shareItAdHelper); break;
        case ADSDKType::GOOGLE: chosen = helper<GoogleAdHelper>(googleAdHelper); break;
        case ADSDKType::TRASSION: chosen = helper<TrassionADHelper>(trassionAdHelper); break;
        case ADSDKType::PELMO: chosen = helper<PelmoADHelper>(pelmoAdHelper); break;
        case ADSDKType::HUAWEI: chosen = helper<HuaweiADHelper>(huaweiAdHelper); break;
        case ADSDKType::TENCENT: chosen = helper<TencentADHelper>(tencentADHelper); break;
        case ADSDKType::TOPON: chosen = helper<TopOnADHelper>(toponADHelper); break;
        default: break;
    }
    if (!chosen) {
        // A network without an adapter, such as BYTEDANCE, leaves a helper that is already in use
        // in place; the reason is logged only when there is none.
        if (!currentAdHelperInstance) noAds(fmt::format("the network {} has no adapter", nameOf(currentActiveSDK)));
        return;
    }
    if (!chosen->works()) {
        currentAdHelperInstance = nullptr;
        return noAds(fmt::format("the network {} is not implemented", nameOf(currentActiveSDK)));
    }
    // Ids are needed only for the first set-up. This check also guards the use of entry below,
    // which must not be reached when entry is the end of configs.
    if (!chosen->HasInitialized() && entry == configs.end()) {
        currentAdHelperInstance = nullptr;
        return noAds(fmt::format("the configuration has no ids for the network {}", nameOf(currentActiveSDK)));
    }
    currentAdHelperInstance = chosen;
    if (chosen->HasInitialized()) return;
    chosen->InitHelper(entry->appId, entry->bannerId, entry->rewardId, entry->interId, TestMode, DebugMode);
}

void AdManager::noAds(const std::string& why) {
    if (toldWhy_.insert(why).second) logDebug("No ads: " + why);
}

void AdManager::print(const std::string& message) const {
    if (TestMode) logDebug(fmt::format("AdManager{}: {}", nameOf(currentActiveSDK), message));
}

std::optional<ADSceneToType> AdManager::placement(SubScenePortal placement) const {
    const auto found = shareitADScenePortal.find(placement);
    if (found == shareitADScenePortal.end()) return {};
    return found->second;
}

void AdManager::showVideoForCoins(SubScenePortal placement, const Ref<Component>& screen,
                                  std::function<void(int)> paid) {
    if (!instance) return;
    instance->requestShowRewardAd(placement, [screen, paid = std::move(paid)](bool earned) {
        if (!earned) return;
        // The coins are stored outside the check of screen, so they do not depend on it; only the
        // call of paid does.
        Progress::addCoins(StagesParser::watchVideoReward);
        if (screen && paid) screen->guarded([&] { paid(StagesParser::watchVideoReward); });
    });
}

void AdManager::requestShowBannerAd(SubScenePortal where) {
    // Every placement other than GameTopBanner goes to the bottom edge.
    if (currentAdHelperInstance)
        currentAdHelperInstance->requestShowBannerAd(
            where, where == SubScenePortal::GameTopBanner ? BannerAdPosition::Top : BannerAdPosition::Bottom, 0);
    print("显示横幅广告:" + nameOf(where));
}

void AdManager::requestHideBanner() {
    if (currentAdHelperInstance) currentAdHelperInstance->requestHideBanner();
    print("隐藏横幅广告");
}

void AdManager::requestShowInterAd(SubScenePortal where) {
    if (currentAdHelperInstance) currentAdHelperInstance->requestShowInterAd(where);
    // Notes the time of the request, whether or not a network was there to take it.
    lastInter = Time::now();
    print("显示插屏广告:" + nameOf(where));
}

bool AdManager::isRewardAdReady(SubScenePortal where) {
    const auto row = placement(where);
    if (!row) {
        noAds(fmt::format("the placement {} has no row", nameOf(where)));
        return false;
    }
    // The row must be of the kind Reward: a placement listed as Inter is never ready here,
    // whatever the network has loaded.
    if (row->adType != ADType::Reward || !currentAdHelperInstance) return false;
    return currentAdHelperInstance->isRewardAdReady(where, row->scenePortal);
}

void AdManager::requestShowRewardAd(SubScenePortal where, std::function<void(bool)> callback, bool hasChecked) {
    // With hasChecked the table and the network are not asked again, so the caller must have
    // called isRewardAdReady itself. The callback is moved only in this branch and is still whole
    // for the else.
    if (currentAdHelperInstance && (hasChecked || isRewardAdReady(where)))
        currentAdHelperInstance->requestShowRewardAd(where, std::move(callback));
    else if (callback)
        callback(false);
    print("显示视频广告:" + nameOf(where));
}

void AdManager::showRewardedBadgeView(SubScenePortal where) {
    const auto row = placement(where);
    if (!row || row->adType != ADType::Reward || !currentAdHelperInstance) return;
    currentAdHelperInstance->showRewardedBadgeView(row->scenePortal, where);
    print(fmt::format("showRewardedBadgeView:{}--{}", nameOf(where), nameOf(row->adType)));
}

void AdManager::levelStart(const std::string& level) {
    if (currentAdHelperInstance) currentAdHelperInstance->levelStart(level);
    print("关卡开始:" + level);
}

void AdManager::levelEnd(const std::string& level) {
    if (currentAdHelperInstance) currentAdHelperInstance->levelEnd(level);
    print("关卡结束:" + level);
}

void AdManager::ShowInter() {
    // Takes the way over the event bus: the listener from InitManager calls onShowInterAd, which
    // turns the number back into GameFailedInter and asks for the ad.
    EventManager::FireEvent("ShowInterAd", {.IntArg = static_cast<int>(SubScenePortal::GameFailedInter)});
}

bool AdManager::IsInterReady() { return currentAdHelperInstance && currentAdHelperInstance->isInterReady(); }

void AdManager::SetADSDKType(ADSDKType type) {
    if (type == currentActiveSDK) return;
    // InitSDKHelper reads this field, so it must be set first.
    currentActiveSDK = type;
    InitSDKHelper();
}

void AdManager::onShowBannerAd(const CustomEventArgs& args) {
    requestShowBannerAd(static_cast<SubScenePortal>(args.IntArg));
}
void AdManager::onShowInterAd(const CustomEventArgs& args) {
    requestShowInterAd(static_cast<SubScenePortal>(args.IntArg));
}
// Any number can arrive here. The -1 that ButtonOnInvokeEvent starts with has no row in the table,
// so that request ends in callback(false). The callback does nothing, so a video asked for by
// event pays nothing from here.
void AdManager::onShowRewardAd(const CustomEventArgs& args) {
    requestShowRewardAd(static_cast<SubScenePortal>(args.IntArg), [](bool) {});
}

}  // namespace adSdk
