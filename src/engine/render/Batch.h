#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/ScreenQuad.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/TextureCache.h"

/// Draws quads in few calls. A software renderer pays at every pixel for every texture that a shader could read, so a
/// call has one texture; a quad joins an earlier call instead whenever it overlaps nothing that lies between.
class Batch {
public:
    explicit Batch(TextureCache& textures);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    /// The quads are in back-to-front order. Leaves premultiplied blending on, and culling and the depth test off.
    void draw(const std::vector<ScreenQuad>& quads, Vec2 viewport);

    int drawCalls = 0;

private:
    static constexpr int gridSide = 64;

    struct Call {
        const Texture* texture;
        /// Whether it reads the smaller copies of its texture.
        bool shrunk;
        std::vector<ScreenQuad::Vertex> vertices = {};
        /// The cells of the viewport that it paints in: a row of bits for each row of cells.
        std::array<std::uint64_t, gridSide> painted = {};
    };

    static void sortInto(std::vector<Call>& calls, const ScreenQuad& quad, Vec2 viewport);

    TextureCache& textures_;
    ShaderProgram colourProgram_, fieldProgram_;
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, fullSizeSampler_ = 0;
};
