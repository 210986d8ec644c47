#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/TextureCache.h"

/// Quads that wait to be drawn in one call.
///
/// A software renderer pays for every texture that a shader could read, at every pixel. So only small quads mix their
/// textures in a batch; a batch that covers much keeps to one, and is not even blended when it is opaque.
class Batch {
public:
    struct Vertex {
        Vec2 position, uv;
        /// Premultiplied.
        std::array<std::uint8_t, 4> color;
        /// For a distance field: coverage is the field times `slope` plus `offset`.
        float slope = 0, offset = 0;
        float unit = 0;
    };

    explicit Batch(TextureCache& textures);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    /// `pixels` is the area of the screen that the quad covers.
    void add(const Texture& texture, std::array<Vertex, 4> quad, float pixels, bool opaque);
    /// Leaves premultiplied blending on, and culling and the depth test off.
    void flush();

    Mat4 viewProjection{1};
    int drawCalls = 0;

private:
    static constexpr int colourUnits = 3, fieldUnit = colourUnits;

    /// Where `texture` is or could go; -1 when there is no room.
    int unitFor(const Texture& texture) const;
    bool isMixed() const { return units_[1] || units_[fieldUnit]; }
    bool accepts(const Texture& texture, float pixels, bool opaque) const;
    void bindUnits();

    TextureCache& textures_;
    ShaderProgram plainProgram_, mixedProgram_;
    std::shared_ptr<Texture> blankField_ = std::make_shared<Texture>();
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;

    std::vector<Vertex> vertices_;
    std::array<const Texture*, colourUnits + 1> units_{};
    float pixels_ = 0;
    bool opaque_ = true;
};
