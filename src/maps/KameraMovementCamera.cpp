#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "maps/KameraMovement.h"

namespace {

/// A drag of this many pixels moves the camera by its size.
constexpr float dragPixels = 350;
constexpr float nearestSize = 4, farthestSize = 11;
constexpr float zoomPerPixel = 0.07f * 0.5f;
/// In pixels a frame.
constexpr float pinchDeadZone = 1;
constexpr float correctionSeconds = 0.5f;
constexpr const char* correction = "PostaviKameruUGranice";
/// A view may move from the spot it was meant for, to keep what the player taps out from under the counters, as long
/// as the spot stays this far inside it.
constexpr float clearingMargin = 2.5f, clearingStep = 0.25f;
/// What share of a button's width and height is its middle, and how far that stays from a counter.
constexpr float middleShare = 0.5f, clearance = 0.1f;

Rect joined(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// Whether, with the camera at `at`, no counter (`covers`, around the camera) covers the middle of any of `middles`.
bool clearOfCounters(Vec2 at, const std::vector<Rect>& middles, const std::vector<Rect>& covers) {
    for (const Rect& cover : covers) {
        const Rect covered{at + cover.min - clearance, at + cover.max + clearance};
        for (const Rect& middle : middles)
            if (covered.overlaps(middle)) return false;
    }
    return true;
}

}  // namespace

void KameraMovement::onUpdate() {
    if (leaving_) return taps.cancel();
    const InputState& in = input();
    if (in.keyUp(Key::Back)) goBack();

    if (in.touches.size() == 2) {
        zoom = true;
        if (makniPopup == None) pinch();
    }
    if (zoom && in.touches.empty()) endPinch();
    if (!zoom) {
        if (in.pointerDown) {
            stop(correction);
            pan.press(in.pointer);
        }
        if (in.pointerHeld && makniPopup == None) pan.drag(object(), in.pointer, Vec2(camera().size / dragPixels));
        pan.glide(object());
    }
    if (in.pointerUp) pan.release();
    if (!(zoom && in.pointerDown) && taps.update()) tap(std::string(taps.releasedItem));
}

void KameraMovement::fitBounds() {
    pan.fit({Vec2(doleLevo->position()), {doleDesno->position().x, goreDesno->position().y}}, camera().view().size());
}

void KameraMovement::centreOn(const Object& target) { object().setXY(clearView(target.position())); }

std::vector<Rect> KameraMovement::countersOnMap() const {
    std::vector<Rect> covers;
    const Vec2 view = camera().view().size(), screen = Screen::size();
    for (const char* path : {"_TopLeft/Coins", "_TopLeft/PTS", "_TopLeft/BananaHolder", "_TopLeft/ButtonBackToWorlds",
                             "TotalStars", "FB Login"}) {
        const Object* element = interface_->find(path);
        if (!element || !element->active() || (contains(path, "Login") && FacebookManager::isLoggedIn())) continue;
        const Rect drawn = drawnBounds(*element);
        const Vec2 low = guiCamera->worldToScreen(drawn.min) / screen - 0.5f;
        const Vec2 high = guiCamera->worldToScreen(drawn.max) / screen - 0.5f;
        covers.push_back({low * view, high * view});
    }
    return covers;
}

std::vector<Rect> KameraMovement::mapButtons() const {
    std::vector<Rect> buttons;
    for (const Object* card : sceneObject(fmt::format("LevelsWorld{}", world())).children())
        buttons.push_back(drawnBounds(card->child(0)));
    for (const Ref<Object>& chest : BonusNivoi) {
        for (const char* gate : {"GateClosed", "GateOpen"})
            if (const Renderer& shown = chest->get<Renderer>(gate); shown.enabled()) buttons.push_back(shown.bounds());
        buttons.push_back(joined(chest->get<Renderer>("Kovceg Zatvoren/Base").bounds(),
                                 chest->get<Renderer>("Kovceg Zatvoren/Kovceg Zatvoren").bounds()));
    }
    buttons.push_back(sceneObject("ShopKucica").get<BoxCollider>("Sign").bounds());
    return buttons;
}

Vec2 KameraMovement::clearView(Vec2 wanted) const {
    // The nearest spot within the bounds from which the counters cover none of the cards, chests or the shop's sign,
    // and `wanted` stays well inside the view.
    const Vec2 reach = camera().view().size() / 2.f - clearingMargin;
    const Vec2 low = pan.clamped(wanted - reach), high = pan.clamped(wanted + reach);
    // A button lies under a counter when the counter covers its middle; its rim may pass behind.
    std::vector<Rect> middles = mapButtons();
    for (Rect& button : middles) button = Rect::around(button.centre(), button.size() * middleShare);
    const std::vector<Rect> covers = countersOnMap();
    std::optional<Vec2> best;
    for (float x = low.x; x <= high.x + 1e-4f; x += clearingStep)
        for (float y = low.y; y <= high.y + 1e-4f; y += clearingStep) {
            const Vec2 at{x, y};
            if (best && glm::distance(at, wanted) >= glm::distance(*best, wanted)) continue;
            if (clearOfCounters(at, middles, covers)) best = at;
        }
    return best.value_or(pan.clamped(wanted));
}

void KameraMovement::pinch() {
    const Touch &first = input().touches[0], &second = input().touches[1];
    if (first.phase != Touch::Phase::Moved || second.phase != Touch::Phase::Moved) return;
    const Vec2 curDist = first.position - second.position, prevDist = curDist - (first.delta - second.delta);
    const float touchDelta = glm::length(curDist) - glm::length(prevDist);
    if (touchDelta <= -pinchDeadZone || touchDelta > pinchDeadZone)
        camera().size = std::clamp(camera().size - touchDelta * zoomPerPixel, nearestSize, farthestSize);
}

void KameraMovement::endPinch() {
    zoom = false;
    pan.stop();
    fitBounds();
    const Vec2 position = object().position();
    stop(correction);
    if (const Vec2 offset = pan.clamped(position) - position; offset != Vec2(0))
        start(PostaviKameruUGranice({offset, 0}), correction);
}

Routine KameraMovement::PostaviKameruUGranice(Vec3 rez) {
    const Vec2 target = object().position() + rez;
    for (float t = 0; t < 1; t += Time::delta() / correctionSeconds) {
        object().setXY(lerpClamped(Vec2(object().position()), target, t));
        co_await nextFrame();
    }
}
