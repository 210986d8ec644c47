#include "engine/render/Batch.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

#include "engine/render/SpriteData.h"

namespace {

constexpr std::size_t mostQuads = 4096;
/// Screen pixels from which the cheaper shader is worth a draw call of its own.
constexpr float largeArea = 16'000;
/// The same for leaving out the blending.
constexpr float hugeArea = 100'000;

constexpr const char* vertexShader = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec3 cornerStyle;
out vec2 uv;
out vec4 color;
flat out vec3 style;
void main() {
    gl_Position = vec4((viewProjection * vec4(position, 0, 1)).xy, 0, 1);
    uv = cornerUv;
    color = cornerColor;
    style = cornerStyle;
})";

// The bias keeps the full-size pixels down to nearly half size, where they still filter well.
constexpr const char* plainShader = R"(
uniform sampler2D pages[3];
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(pages[0], uv, -0.4) * color; })";

constexpr const char* mixedShader = R"(
uniform sampler2D pages[3];
uniform sampler2D field;
in vec2 uv;
in vec4 color;
flat in vec3 style;
out vec4 result;
void main() {
    if (style.z < 0.5) result = texture(pages[0], uv, -0.4);
    else if (style.z < 1.5) result = texture(pages[1], uv, -0.4);
    else if (style.z < 2.5) result = texture(pages[2], uv, -0.4);
    else result = vec4(clamp(texture(field, uv).r * style.x + style.y, 0.0, 1.0));
    result *= color;
})";

void describeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Batch::Vertex),
                          reinterpret_cast<const void*>(offset));
}

void resetState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

Batch::Batch(TextureCache& textures)
    : textures_(textures), plainProgram_(vertexShader, plainShader), mixedProgram_(vertexShader, mixedShader) {
    mixedProgram_.use();
    constexpr std::array<GLint, colourUnits> pageUnits{0, 1, 2};
    glUniform1iv(mixedProgram_.uniform("pages"), colourUnits, pageUnits.data());
    glUniform1i(mixedProgram_.uniform("field"), fieldUnit);
    blankField_->format = Texture::Format::DistanceField;
    blankField_->width = blankField_->height = Sprite::white().data()->texture->width;

    std::vector<std::uint16_t> indices;
    for (std::size_t quad = 0; quad < mostQuads; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(indices[0]), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(3, 3, GL_FLOAT, offsetof(Vertex, slope));
    glBindVertexArray(0);
}

Batch::~Batch() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

int Batch::unitFor(const Texture& texture) const {
    const bool field = texture.format == Texture::Format::DistanceField;
    for (int unit = field ? fieldUnit : 0; unit < (field ? fieldUnit + 1 : colourUnits); ++unit)
        if (!units_[unit] || units_[unit] == &texture) return unit;
    return -1;
}

bool Batch::accepts(const Texture& texture, float pixels, bool opaque) const {
    const int unit = unitFor(texture);
    if (unit < 0 || vertices_.size() == 4 * mostQuads) return false;
    if (isMixed()) return unit == fieldUnit || pixels < largeArea;
    if (unit > 0) return pixels_ + pixels < largeArea;
    if (opaque_ && !opaque) return pixels_ < hugeArea;
    return opaque_ || !opaque || pixels < hugeArea;
}

void Batch::add(const Texture& texture, std::array<Vertex, 4> quad, float pixels, bool opaque) {
    if (!vertices_.empty() && !accepts(texture, pixels, opaque)) flush();
    const int unit = unitFor(texture);
    units_[unit] = &texture;
    pixels_ += pixels;
    opaque_ = opaque_ && opaque;
    for (Vertex& vertex : quad) vertex.unit = static_cast<float>(unit);
    vertices_.insert(vertices_.end(), quad.begin(), quad.end());
}

void Batch::bindUnits() {
    const int count = isMixed() ? fieldUnit + 1 : 1;
    const auto units = std::exchange(units_, {});
    // Idle units get textures too, for each other arrangement would be another shader to a software renderer.
    for (int unit = count - 1; unit >= 0; --unit) {
        const Texture& idle = unit == fieldUnit ? *blankField_ : *Sprite::white().data()->texture;
        textures_.bind(units[unit] ? *units[unit] : idle, unit);
    }
}

void Batch::flush() {
    resetState();
    if (vertices_.empty()) return;

    const ShaderProgram& program = isMixed() ? mixedProgram_ : plainProgram_;
    const bool blended = isMixed() || !opaque_;
    const auto indexCount = static_cast<GLsizei>(vertices_.size() / 4 * 6);
    program.use();
    glUniformMatrix4fv(program.uniform("viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    vertices_.clear();
    pixels_ = 0;
    opaque_ = true;
    bindUnits();

    if (!blended) glDisable(GL_BLEND);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls;
    glEnable(GL_BLEND);
    glBindVertexArray(0);
}
