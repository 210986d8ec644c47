/*
 * Builds triangles over rows of points and moves whole surfaces in place. Triangles hold indices
 * into points, so the points must be there before their rows are joined, and moving them later
 * leaves the triangles valid.
 */
#include "engine/render/mesh/Surface.h"

#include <glm/gtc/matrix_inverse.hpp>

void Surface::joinRows(int first, int columns) {
    const auto add = [this](int a, int b, int c) {
        const Vec3 origin = points[a].position;
        // A row that has shrunk to a pole leaves half its triangles without area.
        constexpr float leastArea = 1e-7f;
        if (glm::length(glm::cross(points[b].position - origin, points[c].position - origin)) > leastArea)
            triangles.push_back({a, b, c});
    };
    // The last row starts no strip: six points in rows of three make one strip of up to four
    // triangles.
    for (int row = first; row + columns < std::ssize(points); row += columns) {
        for (int i = row; i < row + columns - 1; ++i) {
            add(i, i + 1, i + columns);
            add(i + 1, i + columns + 1, i + columns);
        }
    }
}

void Surface::transform(const Mat4& matrix) {
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling, so
    // the matrix must be invertible.
    const glm::mat3 forNormals = glm::inverseTranspose(glm::mat3(matrix));
    for (Point& point : points) {
        point.position = matrix * glm::vec4(point.position, 1);
        point.normal = glm::normalize(forNormals * point.normal);
    }
}
