/*
 * Draws figures into an off-screen picture with a depth buffer of its own and then puts that
 * picture on the canvas. open clips the area to the view, saves outer drawing state and clears the
 * picture. Once the figures are drawn, either close blends it into the canvas or closeAndKeep
 * reads it back as a sprite, and both go through leave to return to the outer framebuffer. When
 * open gives false it has touched no graphics state, and neither of them may follow.
 */
#include "engine/render/mesh/Stage.h"

#include <GLES3/gl3.h>

#include <tuple>

#include "engine/core/Time.h"
#include "engine/render/Canvas.h"

namespace {

/// Texels to a screen pixel each way. A figure that fills much of the screen makes do with fewer.
constexpr float fineness = 2, largeFineness = 1.5f;
constexpr float largePixels = 400 * 400;
/// The picture grows in steps, so that a moving figure does not reallocate it in every frame, and shrinks only to what
/// the figures of some seconds needed.
constexpr int growthStep = 256;
constexpr std::int64_t measuredFrames = 5 * Time::framesPerSecond;

// Needs no vertex data: the numbers 0 to 3 give the corners (0, 0), (1, 0), (0, 1) and (1, 1) of a
// triangle strip.
constexpr const char* vertexSource = R"(
uniform vec4 corners;
uniform vec2 used;
out vec2 uv;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    uv = corner * used;
    gl_Position = vec4(mix(corners.xy, corners.zw, corner), 0.0, 1.0);
})";

// Each screen pixel falls between four texels, so one filtered read blends them.
constexpr const char* fragmentSource = R"(
uniform sampler2D picture;
uniform float opacity;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv) * opacity; })";

}  // namespace

Stage::Stage() : program_(vertexSource, fragmentSource) {
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glGenVertexArrays(1, &noVertices_);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &greatestSize_);
}

Stage::~Stage() {
    glDeleteVertexArrays(1, &noVertices_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteTextures(1, &colour_);
    glDeleteFramebuffers(1, &framebuffer_);
}

bool Stage::open(const Rect& area, const Rect& view, float scale) {
    // Whole screen pixels with one to spare on each side: at scale 1, an area that begins 3.4 into
    // the view starts at pixel 2.
    const Vec2 low = glm::floor((glm::max(area.min, view.min) - view.min) * scale) - 1.f;
    const Vec2 high = glm::ceil((glm::min(area.max, view.max) - view.min) * scale) + 1.f;
    if (!(low.x < high.x && low.y < high.y)) return false;
    area_ = {view.min + low / scale, view.min + high / scale};
    const Vec2 pixels = high - low;
    const bool large = pixels.x * pixels.y > largePixels;
    // 100 by 100 pixels get 200 by 200 texels; 500 by 400 are more than the limit of 160000 and
    // get 750 by 600.
    used_ = glm::min(glm::ivec2(pixels * (large ? largeFineness : fineness)), greatestSize_);

    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &outerFramebuffer_);
    glGetIntegerv(GL_VIEWPORT, outerViewport_.data());
    glGetIntegerv(GL_SCISSOR_BOX, outerScissor_.data());
    outerScissorOn_ = glIsEnabled(GL_SCISSOR_TEST);

    // Comes before reserve, which attaches its storage to whatever draw framebuffer is bound.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    reserve(used_);
    glViewport(0, 0, used_.x, used_.y);
    glScissor(0, 0, used_.x, used_.y);
    glEnable(GL_SCISSOR_TEST);
    // glClear skips the depth buffer while depth writes are off. The scissor set above limits the
    // clear to the part in use.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    return true;
}

// Framebuffer, viewport and scissor go back to what open found. Blending, culling and the depth
// test are not saved but set: drawing outside a stage gets the first on and the other two off.
void Stage::leave() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, outerFramebuffer_);
    std::apply(glViewport, outerViewport_);
    std::apply(glScissor, outerScissor_);
    if (!outerScissorOn_) glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
}

Sprite Stage::closeAndKeep() {
    // A multiple of 4, so the default pack alignment adds no padding between rows.
    const auto rowBytes = std::ptrdiff_t{4} * used_.x;
    std::vector<std::uint8_t> upward(rowBytes * used_.y), rgba;
    int outerSource = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &outerSource);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // The bottom row arrives first, so the loop below copies the rows from last to first.
    glReadPixels(0, 0, used_.x, used_.y, GL_RGBA, GL_UNSIGNED_BYTE, upward.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, outerSource);
    leave();

    // A texel is either solid or empty, so premultiplied and straight colours are the same.
    for (auto rowEnd = upward.end(); rowEnd != upward.begin(); rowEnd -= rowBytes)
        rgba.insert(rgba.end(), rowEnd - rowBytes, rowEnd);
    return Sprite::fromPixels(used_.x, used_.y, std::move(rgba));
}

void Stage::close(Canvas& canvas, float opacity) {
    // Comes first, so that the quad lands in the outer framebuffer and not in the picture it reads
    // from.
    leave();
    const Rect corners = area_.transformed(canvas.viewProjection());
    // The picture fills just a corner of the texture: 200 texels out of 256 give 0.78.
    const Vec2 used = Vec2(used_) / Vec2(capacity_);
    program_.use();
    glUniform4f(program_.uniform("corners"), corners.min.x, corners.min.y, corners.max.x, corners.max.y);
    glUniform2f(program_.uniform("used"), used.x, used.y);
    glUniform1f(program_.uniform("opacity"), opacity);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    canvas.countDrawCall();
}

// Grows at once, but shrinks only when a measuring period ends, and then to fit the largest size
// asked for during it. A change of capacity discards the contents, so this has to run before the
// clear in open.
void Stage::reserve(glm::ivec2 size) {
    const auto fitting = [this](glm::ivec2 need) {
        // Goes to the next step above the size: 200 becomes 256 and 256 becomes 512, unless the
        // device allows less.
        return glm::min((need / growthStep + 1) * growthStep, glm::ivec2(greatestSize_));
    };
    const std::int64_t frame = Time::frameCount();
    const bool measured = frame - measuredFrom_ >= measuredFrames;
    // Counts the present size before any shrinking, so the smaller capacity still holds it.
    roomiest_ = glm::max(roomiest_, size);
    glm::ivec2 wanted = capacity_;
    if (size.x > capacity_.x || size.y > capacity_.y)
        wanted = glm::max(capacity_, fitting(size));
    else if (measured)
        // Room that no figure of the last few seconds needed goes back: one large figure would hold it for good.
        wanted = glm::min(capacity_, fitting(roomiest_));
    if (measured) {
        measuredFrom_ = frame;
        roomiest_ = size;
    }
    if (wanted == capacity_) return;
    capacity_ = wanted;
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, capacity_.x, capacity_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, capacity_.x, capacity_.y);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}
