/*
 * Checks each frame whether a camera that draws this layer sees the renderer, and acts only when
 * the answer changes.
 */
#include "gameplay/CoinVisibility.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "gameplay/MonkeyController2D.h"

void CoinVisibility::onLateUpdate() {
    auto& renderer = get<Renderer>();
    const bool seen = std::ranges::any_of(Camera::all(), [&](const Camera* camera) {
        return camera->layers.has(object().layer()) && camera->view().overlaps(renderer.bounds());
    });
    // inView changes even while respawning is barred, so a coin that returns to view then stays
    // hidden until it leaves and comes back.
    if (std::exchange(inView, seen) == seen) return;
    if (!seen || MonkeyController2D::canRespawnThings) renderer.setEnabled(seen);
}
