/*
 * Pans a camera over an island by flicks and handles taps on its markers. onUpdate notes where the
 * pointer goes down and what it hits, and decides on release: the same marker at both ends is a
 * tap, anything else goes to pan with the forces worked out from the flick.
 */
#include "maps/legacy/IslandHolderManager.h"

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* allMaps = "All Maps";
// These share one number range with levels 1 to 20, so they must stay above 20; 0 means that
// nothing known was hit.
constexpr int house = 21, ship = 22, back = 23;
/// Pixels of a flick per world unit of pan, for each unit of the camera's aspect.
constexpr float pixelsPerUnit = 90, sidewaysGain = 5;
constexpr float backSeconds = 0.85f, parkedZ = -10;

}  // namespace

void IslandHolderManager::onAwake() {
    Camera& eye = Camera::main();
    const struct {
        const char* name;
        Vec2 corner;
    } holders[] = {{"HolderBack", {0, 1}}, {"HolderHeaderLev", {0.5f, 1}}, {"HolderLife", {1, 1}}};
    for (const auto& [name, corner] : holders) {
        Object& holder = sceneObject(name);
        const Vec3 at = eye.viewportToWorld(corner);
        holder.setPosition({at.x, at.y, -2});
        // As children of the camera, the holders keep their place on the screen while it pans.
        holder.setParent(&eye.object());
    }
    Kamera = eye.object();
}

int IslandHolderManager::codeOf(const std::string& name) {
    if (name == "HouseShop") return house;
    if (name == "HolderShipFreeCoins") return ship;
    if (name == "ButtonBack") return back;
    if (name.starts_with("Level")) {
        const std::string number = name.substr(5);
        // Checked before stoi, which would throw on text. Level7 gives 7, while Level07, Level21
        // and Level give 0.
        if (!number.empty() && number.size() <= 2 && std::ranges::all_of(number, ::isdigit) && number[0] != '0') {
            const int level = std::stoi(number);
            if (level <= 20) return level;
        }
    }
    return 0;
}

void IslandHolderManager::onUpdate() {
    if (input().keyUp(Key::Back)) {
        Scenes::load(allMaps);
        return;
    }
    const Vec2 pointer = input().pointer;
    endX = pointer.x;
    endY = pointer.y;
    Camera& eye = Camera::main();
    if (input().pointerDown) {
        startX = pointer.x;
        startY = pointer.y;
        KliknutoNa = codeOf(eye.pickName(pointer));
    }
    if (!input().pointerUp) return;

    const float aspect = get<Camera>().aspect();
    // The camera moves against the flick. With an aspect of 1.5, a flick of 27 pixels to the left
    // is -27 / 135 * -5, one unit to the right.
    forceX = (endX - startX) / (aspect * pixelsPerUnit) * -sidewaysGain;
    forceY = (endY - startY) / (aspect * -pixelsPerUnit);
    const std::string released = eye.pickName(pointer);
    const int code = codeOf(released);
    if (code != 0 && code == KliknutoNa) {
        if (code == back)
            start(goBack());
        else
            logDebug(code <= 20 ? fmt::format("Level {}", code) : released);
        return;
    }
    pan();
}

void IslandHolderManager::pan() {
    const Vec3 at = Kamera->position();
    TrenutniX = at.x;
    TrenutniY = at.y;
    // At a bound, a flick further outwards is dropped whole, its vertical part included.
    if ((at.x <= leftmost && forceX < 0) || (at.x >= rightmost && forceX > 0)) return;
    const float x = at.x + forceX;
    if (x >= leftmost && x <= rightmost)
        Kamera->setPosition(at + Vec3(forceX, forceY, 0));
    else
        Kamera->setPosition({x < leftmost ? leftmost : rightmost, at.y, parkedZ});
}

Routine IslandHolderManager::goBack() {
    sceneObject("OblaciPomeranje").get<Animation>().play("OblaciPostavljanje");
    // Gives the animation time to play before the scene changes.
    co_await wait(backSeconds);
    Scenes::load(allMaps);
}
