#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/mesh/Model.h"

/// All the parts of a model as one list of indexed triangles, each corner in the space of its bone.
struct Mesh {
    struct Vertex {
        Vec3 position, normal;
        /// Negative where no texture is shown.
        Vec2 uv;
        Vec3 color;
        float bone, outline, shade, shine;
    };

    /// The width of an outline of 1, in the model's units.
    static constexpr float outlineWidth = 0.075f;

    /// Built on first use and kept. The fine one is for figures seen close up.
    static const Mesh& of(const Model& model, bool fine);
    Mesh(const Model& model, float detail);

    /// What it covers with these bone matrices, outline included; nothing when every part is hidden.
    std::optional<Rect> bounds(const std::vector<Mat4>& pose) const;
    /// The model's, the renderer's own object included.
    std::size_t bones() const { return boxes_.size(); }

    /// The outlined parts come first, in both lists.
    std::vector<Vertex> vertices;
    /// The cross product of a triangle's first two edges points out.
    std::vector<std::uint32_t> indices;
    std::size_t outlinedVertices = 0, outlinedIndices = 0;
    bool textured = false;

private:
    struct Box {
        Vec3 min{noLimit}, max{-noLimit};
    };

    void add(const Model::Part& part, float detail);

    /// What the parts of each bone fill; inside out for a bone without parts.
    std::vector<Box> boxes_;
};
