#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

class Camera;
class Canvas;
class Object;

/// Draws the scene. Only `draw` and `savePng` need a graphics context, which must outlive the engine.
class Graphics : public Service {
public:
    Graphics();
    ~Graphics() override;

    /// All live cameras into the current framebuffer of that size, letterboxed to the screen's aspect.
    void draw(int width, int height);
    /// Writes what was just drawn; throws when it cannot.
    void savePng(const std::string& file, int width, int height) const;
    /// Of the last picture.
    int drawCalls() const;
    int picturesDrawn() const { return picturesDrawn_; }
    /// For machines with little memory.
    void setHalfResolutionTextures(bool half) { halfResolution_ = half; }

private:
    struct Entry;
    struct Pass;

    void onSceneLoaded() override { sceneIsNew_ = true; }
    void gather(const Object& object, float opacity, std::optional<Rect> clip);
    Pass plan(Camera& camera) const;
    void drawPass(const Pass& pass, const Rect& screen);

    std::unique_ptr<Canvas> canvas_;
    /// What is live in the picture being drawn, in scene order.
    std::vector<Entry> entries_;
    int picturesDrawn_ = 0;
    bool halfResolution_ = false, sceneIsNew_ = false;
};
