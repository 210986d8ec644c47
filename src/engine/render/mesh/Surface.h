#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

/// The triangles of one part. Their winding is arbitrary: the normals say which side is out.
struct Surface {
    struct Point {
        Vec3 position{0}, normal{0, 0, 1};
        /// From the bottom left; the middle of a picture lies on the side that faces +z.
        Vec2 uv{0.5f};
    };

    std::vector<Point> points;
    std::vector<std::array<int, 3>> triangles;

    /// Joins the points from `first` on, which come in rows of `columns`, into a sheet.
    void joinRows(int first, int columns);
    void transform(const Mat4& matrix);
};
