#pragma once

#include "engine/core/Component.h"

class Camera;

/// The loading screen: a tip in front of the shut doors. It outlives its scene, to open the doors on the next one.
class Loading : public Component {
public:
    /// The kinds of arriving scene.
    enum Code { Run = 1, IslandMap, AllMaps, MainMenu, ClosingScene };

    /// Empty unless the scene was entered through the loading scene, whose doors have not finished opening.
    static Ref<Loading> Instance() { return storedOrFound(instance); }
    /// For the start hook of an arriving `scene`: starts `UcitanaScena` on it with the delay that suits `code`.
    /// False when there is no loading screen.
    static bool handOver(Component& scene, Camera& camera, Code code);

    /// "The scene is loaded": after `delay` the tip leaves and the doors open. `skaliraj` ("scale") is the `Code`.
    Routine UcitanaScena(Ref<Camera> camera, int skaliraj, float delay);

private:
    void onAwake() override;
    void onStart() override;

    void showTip();
    Routine LoadNextLevel();
    /// "Destroy the object" once the doors have opened; `kojaScena` ("which scene") is the `Code`.
    Routine unistiObjekat(float time, int kojaScena);

    static inline Ref<Loading> instance;
};
