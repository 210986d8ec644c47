#pragma once

#include <array>
#include <cstddef>
#include <vector>

struct Mesh;

/// The meshes of a figure's pieces on the graphics device, drawn in one call. Each mesh is followed by its outline: a
/// copy of its outlined triangles turned inside out, whose corners keep their outline's width where the mesh's own have
/// 0. A corner's bone is numbered after those of the meshes before it. The attributes are at locations 0 to 4 in the
/// order of Mesh::Vertex, and the number of the corner's mesh at 5.
class MeshBuffers {
public:
    explicit MeshBuffers(const std::vector<const Mesh*>& meshes);
    ~MeshBuffers();
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;

    void draw() const;
    std::size_t bytes() const { return bytes_; }

private:
    unsigned array_ = 0;
    std::array<unsigned, 2> buffers_{};
    std::size_t indices_ = 0, bytes_ = 0;
};
