#include "online/ads/AdCard.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "online/ads/AdDevice.h"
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

}  // namespace

void AdCard::open(const platform::AdOnScreen& ad) {
    Object& card = Prefab{ad.kind == Kind::Banner ? "ads/AdBanner" : "ads/AdCard"}.instantiate();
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
        // The plank sits on the bottom or the top edge of the card's own view.
        const float edge = get<Camera>().size - 1.7f;
        Object& strip = at("Strip");
        strip.setLocalPosition({0, ad_.top ? edge : -edge, strip.localPosition().z});
        setLabel(strip, "Text", LanguageManager::AdBannerNotice);
        return;
    }
    const bool video = ad_.kind == Kind::RewardVideo;
    Object& card = at("Card");
    using Texts = LanguageManager;
    setLabel(card, "Title", video ? Texts::WatchVideo : Texts::Advertisement);
    setLabel(card, "Notice", Texts::AdNotice);
    setLabel(card, "Headline", video ? Texts::AdVideoHeadline : Texts::AdPromoHeadline);
    // The network is named in the debug log only: no other company appears on screen.
    setLabel(card, "From", video ? Texts::PretendVideo : Texts::PretendAd);
    setLabel(card, "Amount", fmt::format("+{}", StagesParser::watchVideoReward), Fit::Off);
    card.at("Pitch/Reward").setActive(video);
    card.at("Pitch/Promo").setActive(!video);
    capture_.emplace();
}

void AdCard::onUpdate() {
    if (ad_.kind == Kind::Banner) return;
    const float shown = Time::real() - begun_;
    const bool video = ad_.kind == Kind::RewardVideo;
    const float length = video ? videoSeconds : interstitialSeconds;
    const float fraction = std::min(1.f, shown / length);
    // It pops up as the game's popups do.
    const float grown = std::min(1.f, shown / popSeconds);
    at("Card").setLocalScale(Vec3(lerpClamped(0.6f, 1.f, 1 - (1 - grown) * (1 - grown))));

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
