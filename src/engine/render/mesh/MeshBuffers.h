#pragma once

#include <array>
#include <cstddef>

struct Mesh;

/// A mesh on the graphics device, with its attributes at locations 0 to 4 in the order of Mesh::Vertex.
class MeshBuffers {
public:
    explicit MeshBuffers(const Mesh& mesh);
    ~MeshBuffers();
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;

    /// Draws the triangles of that many indices from the start.
    void draw(std::size_t indices) const;

private:
    unsigned array_ = 0;
    std::array<unsigned, 2> buffers_{};
};
