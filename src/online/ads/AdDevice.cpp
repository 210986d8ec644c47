/*
 * Runs the local ad side frame by frame and keeps the cards on screen in step with it. Each frame
 * it lets the side settle, sets its clock, passes its toasts on, and then compares the ads it
 * lists with the ids already shown: new ones get a card, vanished ones lose theirs. A closed card
 * reports back through close.
 */
#include "online/ads/AdDevice.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Resources.h"
#include "online/ads/AdCard.h"

void AdDevice::ensure() {
    AdDevice& device = service<AdDevice>();
    if (device.side_ || platform::bridge::side()) return;
    device.side_ = std::make_shared<platform::LocalAds>(platform::LocalAds::Options{
        .readAsset = [](const std::string& path) -> std::optional<std::string> {
            try {
                if (!Resources::locate(path)) return {};
                return Resources::load(path);
            } catch (const Error&) {
                return {};
            }
        },
        .fillEverything = config().flag("ads_fill_everything"),
        .unlimitedVideos = config().flag("ads_unlimited_videos"),
        .density = 2,
        .log = [](std::string_view line) { logDebug(line); },
    });
    device.side_->setClock(clock());
    platform::bridge::install(device.side_);
}

std::int64_t AdDevice::clock() { return Time::date().secondsSince({}); }

std::shared_ptr<platform::LocalAds> AdDevice::local() { return service<AdDevice>().side_; }

bool AdDevice::bannerAtBottom() {
    const auto side = local();
    if (!side) return false;
    return std::ranges::any_of(side->onScreen(), [](const platform::AdOnScreen& ad) {
        return ad.kind == platform::AdOnScreen::Kind::Banner && !ad.top;
    });
}

void AdDevice::close(int id, bool earned) {
    closed_.insert(id);
    if (side_) side_->close(id, earned);
}

void AdDevice::onFrame() {
    if (!side_) return;
    // Whatever the game asked for before this frame has been answered: one run plays as the last.
    side_->settle();
    side_->setClock(clock());
    for (const std::string& text : side_->takeToasts()) Application::toast(text);
    std::set<int> showing;
    for (const platform::AdOnScreen& ad : side_->onScreen()) {
        showing.insert(ad.id);
        // The insertion fails for an id that already has its card, so an ad listed for many frames
        // opens one card. Both sets keep an id until the side no longer lists it.
        if (closed_.contains(ad.id) || !shown_.insert(ad.id).second) continue;
        AdCard::open(ad);
    }
    // The loop runs over a copy because erasing from shown_ would invalidate the iterator in use.
    for (const int id : std::set(shown_))
        if (!showing.contains(id)) {
            AdCard::closeAll(id);
            shown_.erase(id);
            closed_.erase(id);
        }
}

void AdDevice::onQuit() {
    if (!side_) return;
    // Another side may have been installed since, and that one must stay. The destructor calls
    // this again and then finds side_ empty.
    if (platform::bridge::side() == side_) platform::bridge::install(nullptr);
    side_.reset();
}
