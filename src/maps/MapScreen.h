#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "maps/MapPan.h"
#include "online/FacebookManager.h"
#include "ui/TapTracker.h"

class Camera;
class TextMesh;

/// What the all-worlds screen and the island maps have in common. Each sits on its scene's main camera.
class MapScreen : public Component {
public:
    /// The name of the collider under a screen point: the interface's, else the map's, else "".
    std::string RaycastFunction(Vec2 screenPoint) const { return taps.nameAt(screenPoint); }
    /// "Load the island", or any other scene, behind the doors.
    Routine UcitajOstrvo(std::string scene);

    MapPan pan;

protected:
    explicit MapScreen(TapRules rules) : taps(std::move(rules)) {}

    Camera& camera() const;
    TextMesh& coinCounter() const;
    /// Coins, points and bananas.
    void showTotals() const;
    /// Moves the corners of the interface to the edges of the view.
    void layOutInterface() const;
    void pinToViewport(Object& element, float viewportX) const;
    /// What both screens do last when they start.
    void finishStart();
    /// What both do last after a cloud merge, which may have changed the language.
    static void refreshSharedTexts();
    /// Signs in if there is a connection, and calls `release` when the sign-in is over, however it went. Without a
    /// connection the screen stays with the no-connection popup until the player closes it.
    void signIn(FacebookManager::Origin origin, std::function<void()> release);

    /// "Small delay before the shop part of CompareScores is called".
    void MaliDelayPreNegoDaSePozoveCompareScoresShopDeo();

    /// "_GUI/INTERFACE HOLDER".
    Ref<Object> interface_;
    Ref<Camera> guiCamera;
    TapTracker taps;
    /// The doors are closing, and the player can no longer change where they lead.
    bool leaving_ = false;
};
