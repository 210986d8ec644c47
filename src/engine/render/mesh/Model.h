#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh/Surface.h"

/// A file of assets/models, read and checked but not yet cut into triangles.
struct Model {
    /// What fits into the uniforms that every ES 3 device has.
    static constexpr int maxBones = 64;

    /// What a part takes over from the elements around it.
    struct Look {
        Color color;
        float outline = 1, shade = 1, shine = 0.3f, detail = 1;
        /// The region of the renderer's texture that it shows.
        std::optional<Rect> texture;
    };
    struct Part {
        std::function<Surface(float detail)> shape;
        /// In the space of its bone.
        Mat4 pose{1};
        int bone = 0;
        Look look;
    };
    struct Bone {
        std::string name;
        /// File and line, for errors.
        std::string place;
    };

    /// Read once and kept; throws when the file is missing or faulty.
    static const Model& named(const std::string& name);

    std::string name;
    /// The first has no name and stands for the renderer's own object.
    std::vector<Bone> bones{{}};
    std::vector<Part> parts;
};
