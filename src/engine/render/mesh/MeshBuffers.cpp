#include "engine/render/mesh/MeshBuffers.h"

#include <GLES3/gl3.h>

#include "engine/render/mesh/Mesh.h"

namespace {

template <class T>
void upload(GLenum target, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

}  // namespace

MeshBuffers::MeshBuffers(const Mesh& mesh) {
    glGenVertexArrays(1, &array_);
    glBindVertexArray(array_);
    glGenBuffers(2, buffers_.data());
    upload(GL_ARRAY_BUFFER, buffers_[0], mesh.vertices);
    upload(GL_ELEMENT_ARRAY_BUFFER, buffers_[1], mesh.indices);

    GLuint location = 0;
    std::size_t offset = 0;
    for (const int floats : {3, 3, 2, 3, 4}) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): an offset into the bound buffer
        const void* at = reinterpret_cast<const void*>(offset);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex), at);
        offset += floats * sizeof(float);
    }
}

MeshBuffers::~MeshBuffers() {
    glDeleteBuffers(2, buffers_.data());
    glDeleteVertexArrays(1, &array_);
}

void MeshBuffers::draw(std::size_t indices) const {
    glBindVertexArray(array_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_INT, nullptr);
}
