#include "online/ads/AdCard.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "online/ads/AdDevice.h"
#include "online/ads/AdUtils.h"
#include "progress/Progress.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"
#include "ui/PlaySounds.h"

namespace {

using Kind = platform::AdOnScreen::Kind;

constexpr float fillWidth = 12.56f, leastFill = 0.9f;
/// An interstitial goes by itself after this long.
constexpr float interstitialSeconds = 5;
constexpr float popSeconds = 0.2f;
/// A badge goes by itself after this long, this far in from the right edge.
constexpr float badgeSeconds = 4, badgeInset = 4;
/// A banner's height on the device, and the plank that stands for it in "ads/AdBanner": its size, the coin's way in
/// from its left end, and what its words leave free of it.
constexpr int bannerPoints = 50;
constexpr float stripHeight = 2.6f, stripWidth = 30, coinInset = 2, besideText = 6;

}  // namespace

void AdCard::open(const platform::AdOnScreen& ad) {
    const char* prefab = ad.kind == Kind::Banner  ? "ads/AdBanner"
                         : ad.kind == Kind::Badge ? "ads/AdBadge"
                                                  : "ads/AdCard";
    Object& card = Prefab{prefab}.instantiate();
    card.keepAcrossScenes();
    auto& self = card.get<AdCard>();
    self.ad_ = ad;
    self.begun_ = Time::real();
    self.layOut();
}

void AdCard::closeAll(int id) {
    for (AdCard* card : findComponents<AdCard>())
        if (card->id() == id) card->object().destroy();
}

void AdCard::layOut() {
    if (ad_.kind == Kind::Banner) {
        // The plank is as high as a banner on the device and lies on the bottom or the top edge, where the screens that
        // show banners keep room for it.
        const float viewSize = get<Camera>().size;
        const float height = 2 * viewSize * adSdk::AdUtils::DP2PX(bannerPoints) / static_cast<float>(Screen::height());
        const float edge = viewSize - height / 2;
        const float scale = height / stripHeight;
        Object& strip = at("Strip");
        strip.setLocalScale(Vec3(scale));
        strip.setLocalPosition({0, ad_.top ? edge : -edge, strip.localPosition().z});
        // A banner is never wider than the screen: on a narrow one the plank is shorter, and its words smaller.
        const float width = std::min(stripWidth, 2 * viewSize * Screen::aspect() / scale);
        strip.get<SpriteRenderer>().size.x = width;
        Object& coin = strip.at("Coin");
        coin.setLocalPosition({coinInset - width / 2, coin.localPosition().y, coin.localPosition().z});
        strip.get<BoxCollider>("Text").size.x = width - besideText;
        setLabel(strip, "Text", LanguageManager::AdBannerNotice);
        return;
    }
    using Texts = LanguageManager;
    Object& card = at("Card");
    const std::string amount = fmt::format("+{}", StagesParser::watchVideoReward);
    if (ad_.kind == Kind::Badge) {
        // On the right edge, a little above the middle, whatever the screen's shape.
        const float edge = get<Camera>().size * Screen::aspect() - badgeInset;
        card.setLocalPosition({edge, card.localPosition().y, card.localPosition().z});
        setLabel(card, "Face/Caption", Texts::WatchVideo);
        setLabel(card, "Face/Reward/Amount", amount, Fit::Off);
        return;
    }
    const bool video = ad_.kind == Kind::RewardVideo;
    setLabel(card, "Title", video ? Texts::WatchVideo : Texts::Advertisement);
    setLabel(card, "Notice", Texts::AdNotice);
    setLabel(card, "Headline", video ? Texts::AdVideoHeadline : Texts::AdPromoHeadline);
    // The network is named in the debug log only: no other company appears on screen.
    setLabel(card, "From", video ? Texts::PretendVideo : Texts::PretendAd);
    setLabel(card, "Amount", amount, Fit::Off);
    card.at("Pitch/Reward").setActive(video);
    card.at("Pitch/Promo").setActive(!video);
    capture_.emplace();
}

void AdCard::onUpdate() {
    if (ad_.kind == Kind::Banner) return;
    const float shown = Time::real() - begun_;
    // It pops up as the game's popups do.
    const float grown = std::min(1.f, shown / popSeconds);
    at("Card").setLocalScale(Vec3(lerpClamped(0.6f, 1.f, 1 - (1 - grown) * (1 - grown))));
    if (ad_.kind == Kind::Badge) {
        if (shown >= badgeSeconds) finish(false);
        return;
    }
    const bool video = ad_.kind == Kind::RewardVideo;
    const float length = video ? videoSeconds : interstitialSeconds;
    const float fraction = std::min(1.f, shown / length);

    auto& fill = get<SpriteRenderer>("Card/Pitch/Progress/Fill");
    fill.size.x = std::max(leastFill, fillWidth * fraction);
    const Vec3 at = fill.object().localPosition();
    fill.object().setLocalPosition({(fill.size.x - fillWidth) / 2, at.y, at.z});
    const int left = std::max(0, static_cast<int>(std::ceil(length - shown)));
    if (left != secondsShown_) {
        secondsShown_ = left;
        setLabel(object(), "Seconds",
                 LanguageManager::fillIn(video ? LanguageManager::RewardIn : LanguageManager::ClosesIn,
                                         std::to_string(left)),
                 Fit::Off);
    }
    if (shown >= length) return finish(video);

    const InputState& player = capture_->state();
    const Camera& camera = get<Camera>();
    if (player.pointerDown) pressed_ = camera.pickName(player.pointer);
    const bool tapped = player.pointerUp && pressed_ == "Ad Close" && camera.pickName(player.pointer) == pressed_;
    if (tapped || player.keyUp(Key::Back)) {
        playSound(PlaySounds::Play_Button_GoBack);
        finish(false);
    }
}

void AdCard::finish(bool earned) {
    service<AdDevice>().close(ad_.id, earned);
    object().destroy();
}
