/*
 * Draws a picture in three stages: `gather` walks the scene into `entries_`, `plan` picks and
 * sorts what each camera sees, and `drawPass` hands that to the canvas, whose flush at the end
 * does the drawing. Opacity and clip boxes are worked out on the way down the tree and stored with
 * each entry. Passes point into `entries_`, so gathering must be finished before the first plan.
 * Whatever lies behind an opaque renderer that fills a camera's view is dropped before it is
 * drawn.
 */
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/ClipBox.h"
#include "engine/render/Geometry.h"
#include "engine/render/Opacity.h"
#include "engine/render/Opaque.h"
#include "engine/render/Renderer.h"

struct Graphics::Entry {
    Renderer* renderer;
    float z, opacity;
    std::optional<Rect> clip;

    // The depth is negated so that far things come first: at equal layer and order, z = 5 sorts as
    // -5, before z = 2 as -2.
    auto drawingOrder() const { return std::tuple(renderer->sortingLayer(), renderer->order, -z); }

    bool fills(const Rect& view) const {
        // Anything see-through or clipped lets the things behind it show, so it cannot stand in
        // for them.
        if (opacity < 1 || renderer->color.a < 1 || clip || !renderer->object().tryGet<Opaque>()) return false;
        const Rect bounds = renderer->bounds();
        return bounds.contains(view.min) && bounds.contains(view.max);
    }
};

/// What one camera draws, back to front.
struct Graphics::Pass {
    Camera* camera;
    std::vector<const Entry*> seen = {};
    bool fillsScreen = false;
};

namespace {

/// The largest part of the framebuffer that has the screen's aspect.
Rect letterboxed(Vec2 framebuffer) {
    // For a 2000 by 1000 framebuffer and an aspect of 1.5 this is 1500 by 1000, which leaves 250
    // pixels on either side.
    const Vec2 size = glm::min(framebuffer, Vec2(framebuffer.y * Screen::aspect(), framebuffer.x / Screen::aspect()));
    return Rect::around(framebuffer / 2.f, size);
}

void paint(Color color) {
    // The clear obeys the scissor, so inside a pass it colours that camera's part alone.
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Graphics::Graphics() = default;

Graphics::~Graphics() = default;

void Graphics::draw(int width, int height) {
    // Made at the first draw rather than in the constructor, which must work without a graphics
    // context.
    if (!canvas_) canvas_ = std::make_unique<Canvas>();
    canvas_->textures_->setHalfResolution(halfResolution_);
    canvas_->batch_->drawCalls = 0;
    ++picturesDrawn_;
    glDisable(GL_DITHER);
    // With the scissor left on, the clear would miss the bars around the letterbox.
    glDisable(GL_SCISSOR_TEST);
    paint({0, 0, 0, 1});

    entries_.clear();
    for (const Object* root : rootObjects()) gather(*root, 1, std::nullopt);
    std::vector<Pass> passes;
    for (Camera* camera : Camera::all()) {
        Pass pass = plan(*camera);
        // This camera paints over the whole screen, so the passes of the cameras before it would
        // not be seen.
        if (pass.fillsScreen) passes.clear();
        passes.push_back(std::move(pass));
    }
    for (const Pass& pass : passes) drawPass(pass, letterboxed({width, height}));
    canvas_->flush();

    glDisable(GL_SCISSOR_TEST);
    canvas_->textures_->sweep(sceneIsNew_);
    sceneIsNew_ = false;
}

void Graphics::gather(const Object& object, float opacity, std::optional<Rect> clip) {
    if (!object.active()) return;
    // Entries from here on belong to this object. Its `Opacity` may come after its renderer among
    // the components, so they are pushed with 1 and get the final value below.
    const std::size_t first = entries_.size();
    const ClipBox* box = nullptr;
    for (const auto& owned : object.components()) {
        Component& component = *owned;
        if (!component.live()) continue;
        if (typeid(component) == typeid(Opacity))
            opacity *= static_cast<const Opacity&>(component).alpha;
        else if (typeid(component) == typeid(ClipBox))
            box = &static_cast<const ClipBox&>(component);
        else if (auto* renderer = dynamic_cast<Renderer*>(&component); renderer && renderer->color.a > 0)
            entries_.push_back({renderer, object.position().z, 1, clip});
    }
    // Returning here also skips the children, which inherit the zero.
    if (opacity <= 0) return entries_.resize(first);
    for (std::size_t i = first; i < entries_.size(); ++i) entries_[i].opacity = opacity;

    // Applied after the object's own entries are made, so a box clips what is below it and not its
    // own object. Nested boxes leave the area they share.
    if (box) clip = clip ? intersection(*clip, box->bounds()) : box->bounds();
    for (const Object* child : object.children()) gather(*child, opacity, clip);
}

Graphics::Pass Graphics::plan(Camera& camera) const {
    const Rect view = camera.view();
    std::vector<const Entry*> seen;
    for (const Entry& entry : entries_) {
        if (!camera.sees(entry.renderer->object())) continue;
        entry.renderer->guarded([&] {
            const Rect extent = entry.renderer->extent();
            if (extent.overlaps(view) && (!entry.clip || extent.overlaps(*entry.clip))) seen.push_back(&entry);
        });
    }
    // Stable, so that ties keep scene order.
    std::ranges::stable_sort(seen, {}, &Entry::drawingOrder);

    const auto wall = std::find_if(seen.rbegin(), seen.rend(), [&](const Entry* entry) { return entry->fills(view); });
    if (wall == seen.rend()) return {&camera, std::move(seen)};
    // `base` points one past the wall, hence the step back. If B of A, B, C is the wall, B and C
    // are kept.
    return {&camera, {std::prev(wall.base()), seen.end()}, camera.viewport.size() == Vec2(1)};
}

void Graphics::drawPass(const Pass& pass, const Rect& screen) {
    Camera& camera = *pass.camera;
    const Rect view = camera.view();
    // Both edges are rounded, not the size, so viewports that share a fraction share a pixel edge
    // without gap or overlap.
    const Rect pixels{glm::round(pointIn(screen, camera.viewport.min)),
                      glm::round(pointIn(screen, camera.viewport.max))};
    const float near = camera.object().position().z;
    canvas_->begin(pixels, view, near, near + camera.far);
    if (const Color background = camera.background; background.a > 0)
        canvas_->drawOwn([background](Canvas&) { paint(background); });

    for (const Entry* entry : pass.seen)
        entry->renderer->guarded([this, entry] {
            // Set for each entry, even without a clip, since the canvas still holds the values of
            // the one before.
            canvas_->setClip(entry->clip);
            canvas_->opacity_ = entry->opacity;
            entry->renderer->draw(*canvas_);
        });
}

void Graphics::savePng(const std::string& file, int width, int height) const {
    std::vector<std::uint8_t> rgba(std::size_t{4} * width * height), rgb;
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // OpenGL gives the bottom row first and PNG wants the top one, so the rows are read backwards;
    // alpha is dropped.
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* pixel = &rgba[std::size_t{4} * (y * width + x)];
            rgb.insert(rgb.end(), pixel, pixel + 3);
        }
    if (!stbi_write_png(file.c_str(), width, height, 3, rgb.data(), 0)) throw Error("cannot write " + file);
}

int Graphics::drawCalls() const { return canvas_ ? canvas_->batch_->drawCalls : 0; }
