/*
 * Joins several meshes into one vertex buffer and one index buffer, so that a whole figure takes a
 * single draw call. For each mesh the constructor copies the corners once for the fill and the
 * outlined ones again for the outline, shifting indices and bone numbers past what is already
 * there. It then uploads both lists and describes the layout to a vertex array, which is all that
 * draw has to bind.
 */
#include "engine/render/mesh/MeshBuffers.h"

#include <GLES3/gl3.h>

#include "engine/render/mesh/Mesh.h"

namespace {

// Sixteen floats without gaps, 64 bytes in all, which the attribute offsets in the constructor
// rely on.
struct Corner {
    Mesh::Vertex vertex;
    float mesh;
};

template <class T>
void upload(GLenum target, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

}  // namespace

MeshBuffers::MeshBuffers(const std::vector<const Mesh*>& meshes) {
    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    float firstBone = 0;
    for (std::size_t number = 0; number < meshes.size(); ++number) {
        const Mesh& mesh = *meshes[number];
        const auto copy = [&](std::size_t count, bool outline) {
            const auto first = static_cast<std::uint32_t>(corners.size());
            for (std::size_t i = 0; i < count; ++i) {
                Mesh::Vertex vertex = mesh.vertices[i];
                // After a mesh with 3 bones, bone 2 of the next one becomes 5.
                vertex.bone += firstBone;
                if (!outline) vertex.outline = 0;
                corners.push_back({vertex, static_cast<float>(number)});
            }
            return first;
        };
        const std::uint32_t fill = copy(mesh.vertices.size(), false);
        for (const std::uint32_t index : mesh.indices) indices.push_back(fill + index);
        // Turned inside out by swapping the first two corners: the last, whose flat values the triangle takes, stays,
        // and the rasterizer meets the corners in the order it would meet those of a back face.
        const std::uint32_t outline = copy(mesh.outlinedVertices, true);
        // The outlined vertices lead the mesh's own list, so the copied prefix holds every corner
        // that these indices name.
        for (std::size_t i = 0; i < mesh.outlinedIndices; i += 3)
            indices.insert(indices.end(),
                           {outline + mesh.indices[i + 1], outline + mesh.indices[i], outline + mesh.indices[i + 2]});
        firstBone += static_cast<float>(mesh.bones());
    }
    indices_ = indices.size();
    bytes_ = corners.size() * sizeof(Corner) + indices.size() * sizeof(std::uint32_t);

    glGenVertexArrays(1, &array_);
    // Bound before the uploads because the vertex array itself records which index buffer is in
    // use.
    glBindVertexArray(array_);
    glGenBuffers(2, buffers_.data());
    upload(GL_ARRAY_BUFFER, buffers_[0], corners);
    upload(GL_ELEMENT_ARRAY_BUFFER, buffers_[1], indices);

    GLuint location = 0;
    std::size_t offset = 0;
    // The offsets come to 0, 12, 24, 32, 44 and 60 bytes. The 4 takes bone, outline, shade and
    // shine together.
    for (const int floats : {3, 3, 2, 3, 4, 1}) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): an offset into the bound buffer
        const void* at = reinterpret_cast<const void*>(offset);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Corner), at);
        offset += floats * sizeof(float);
    }
}

MeshBuffers::~MeshBuffers() {
    glDeleteBuffers(2, buffers_.data());
    glDeleteVertexArrays(1, &array_);
}

void MeshBuffers::draw() const {
    glBindVertexArray(array_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_), GL_UNSIGNED_INT, nullptr);
}
