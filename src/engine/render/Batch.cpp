/*
 * Sorts textured quads into as few draw calls as their overlaps allow, then draws these with
 * OpenGL ES 3. sortInto puts each quad into a call with the same texture, using a coarse grid of
 * painted cells to see how far back it may go. draw then uploads the vertices of one call after
 * another into a single buffer; the index buffer, filled once in the constructor, serves them all.
 */
#include "engine/render/Batch.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <ranges>
#include <span>

namespace {

using Vertex = ScreenQuad::Vertex;

// Gives 16384 vertices, which 16-bit indices can still reach.
constexpr std::size_t mostQuadsInCall = 4096;
/// Screen pixels from which the quicker sampling is worth a draw call of its own.
constexpr float largeArea = 16'000;

constexpr const char* vertexShader = R"(
uniform vec2 viewport;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec2 cornerRamp;
out vec2 uv;
out vec4 color;
out vec2 ramp;
void main() {
    gl_Position = vec4(position / viewport * 2.0 - 1.0, 0, 1);
    uv = cornerUv;
    color = cornerColor;
    ramp = cornerRamp;
})";

constexpr const char* colourShader = R"(
uniform sampler2D page;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(page, uv) * color; })";

// The ramp turns a stored distance into coverage. With a ramp of (8, -3.5), 0.5 gives 0.5, while
// 0.3 gives -1.1 and is clamped to 0.
constexpr const char* fieldShader = R"(
uniform sampler2D field;
in vec2 uv;
in vec4 color;
in vec2 ramp;
out vec4 result;
void main() { result = clamp(texture(field, uv).r * ramp.x + ramp.y, 0.0, 1.0) * color; })";

// The vertex array and the vertex buffer must both be bound. Types other than float are
// normalized, so colour bytes reach the shader as 0 to 1.
void describeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(
        location, count, type, type != GL_FLOAT, sizeof(Vertex),
        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr): an offset into the bound buffer
}

/// Down to nearly half its size a picture filters well enough without the smaller copies of its page, which take a
/// fifth longer to read.
bool isShrunk(const ScreenQuad& quad) {
    constexpr float mostTexelsInPixel = 3.4f;
    if (quad.texture->format == Texture::Format::DistanceField) return false;
    const auto& [a, b, c, d] = quad.vertices;
    const auto area = [](Vec2 diagonal, Vec2 other) { return std::abs(glm::dot(perpendicular(diagonal), other)); };
    // The cross product of the diagonals is twice the area, on both sides of the comparison. A
    // picture of 200 by 200 texels drawn at 100 by 100 pixels has 4 texels in a pixel and counts
    // as shrunk; at 120 by 120 it has about 2.8 and does not.
    const float texels =
        area(c.uv - a.uv, d.uv - b.uv) * static_cast<float>(quad.texture->width * quad.texture->height);
    return texels > mostTexelsInPixel * area(c.position - a.position, d.position - b.position);
}

}  // namespace

Batch::Batch(TextureCache& textures)
    : textures_(textures), colourProgram_(vertexShader, colourShader), fieldProgram_(vertexShader, fieldShader) {
    glGenSamplers(1, &fullSizeSampler_);
    glSamplerParameteri(fullSizeSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(fullSizeSampler_, wrap, GL_CLAMP_TO_EDGE);

    std::vector<std::uint16_t> indices;
    // Two triangles for each quad: quad 1 gets 4, 5, 6 and 4, 6, 7.
    for (std::size_t quad = 0; quad < mostQuadsInCall; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    // The vertex array remembers this binding, so it must be bound first; draw then need not bind
    // the indices again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(indices[0]), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(3, 2, GL_FLOAT, offsetof(Vertex, ramp));
    glBindVertexArray(0);
}

Batch::~Batch() {
    glDeleteSamplers(1, &fullSizeSampler_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void Batch::sortInto(std::vector<Call>& calls, const ScreenQuad& quad, Vec2 viewport) {
    const auto cellOf = [&](Vec2 point) {
        // Whatever lies outside the viewport is counted in the cells at its border.
        return glm::ivec2(glm::clamp(point / viewport * Vec2(gridSide), Vec2(0), Vec2(gridSide - 1)));
    };
    const Rect bounds = quad.bounds();
    const glm::ivec2 first = cellOf(bounds.min), last = cellOf(bounds.max);
    // One bit for each column from first to last: columns 2 to 4 give 111 shifted by 2, or 11100
    // in binary. Shifting down from all ones also works for the full 64 columns, where a shift by
    // 64 would be undefined.
    const std::uint64_t columns = (~std::uint64_t{0} >> (gridSide - 1 - (last.x - first.x))) << first.x;
    const auto rowsOf = [&](Call& call) { return std::span(call.painted).subspan(first.y, last.y - first.y + 1); };

    const bool shrunk = isShrunk(quad);
    const bool small = bounds.size().x * bounds.size().y < largeArea;
    Call* chosen = nullptr;
    // From the newest call back, for as long as nothing already drawn there lies under the quad.
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        // Later matches replace earlier ones, so the oldest call within reach is taken. A small
        // quad may join a call that reads the smaller copies, but a shrunk one may not join a call
        // without them.
        if (call->texture == quad.texture && (call->shrunk == shrunk || (call->shrunk && small)) &&
            call->vertices.size() < 4 * mostQuadsInCall)
            chosen = &*call;
        // Tested after the match, because a quad may join the call it overlaps, where it is drawn
        // last, but may not go behind it.
        if (std::ranges::any_of(rowsOf(*call), [=](std::uint64_t row) { return (row & columns) != 0; })) break;
    }
    if (!chosen) chosen = &calls.emplace_back(Call{quad.texture, shrunk});
    chosen->vertices.insert(chosen->vertices.end(), quad.vertices.begin(), quad.vertices.end());
    for (std::uint64_t& row : rowsOf(*chosen)) row |= columns;
}

void Batch::draw(const std::vector<ScreenQuad>& quads, Vec2 viewport) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<Call> calls;
    // All quads are sorted before any is drawn, since a late one can still join an early call.
    for (const ScreenQuad& quad : quads) sortInto(calls, quad, viewport);

    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    for (const Call& call : calls) {
        const bool field = call.texture->format == Texture::Format::DistanceField;
        const ShaderProgram& program = field ? fieldProgram_ : colourProgram_;
        program.use();
        glUniform2f(program.uniform("viewport"), viewport.x, viewport.y);
        textures_.bind(*call.texture);
        glBindSampler(0, call.shrunk ? 0 : fullSizeSampler_);
        glBufferData(GL_ARRAY_BUFFER, call.vertices.size() * sizeof(Vertex), call.vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls;
    }
    // A bound sampler would override the filtering of textures that others draw with later.
    glBindSampler(0, 0);
    glBindVertexArray(0);
}
