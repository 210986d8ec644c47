/*
 * Draws posed models on a stage, for the canvas or for a sprite to keep. `paint` hands the canvas
 * a callback, while `photograph` draws at once. In both, `paintPieces` must run between opening
 * and closing the stage, whose area sets how the world maps to clip space. Each piece takes a toon
 * pass and, if its mesh has outlined triangles, an outline pass.
 */
#include "engine/render/mesh/FigurePainter.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/render/Canvas.h"
#include "engine/render/mesh/Mesh.h"

namespace {

/// Screen pixels to a unit of the model, above which corners would show.
constexpr float closeUp = 50;
/// How far before and behind its origin a figure may reach.
constexpr float depthReach = 100;

// Each bone takes three vectors, the rows that `usePosed` uploads, so a pose may have at most
// `Model::maxBones` bones. The cofactors keep normals at right angles to the surface under uneven
// scale, and the sign of the volume corrects them when mirrored. The cube root turns volume into
// scale: 8 becomes 2.
const std::string skinning = "uniform vec4 bones[3 * " + std::to_string(Model::maxBones) + R"(];
uniform vec3 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec3 color;
layout(location = 4) in vec4 style;  // bone, outline, shade, shine

// Returns the bone's mean scale, which is 0 for a hidden one.
float skin(out vec3 place, out vec3 facing) {
    int first = 3 * int(style.x);
    vec4 x = bones[first], y = bones[first + 1], z = bones[first + 2];
    place = vec4(position, 1.0) * mat3x4(x, y, z);
    mat3 cofactors = mat3(cross(y.xyz, z.xyz), cross(z.xyz, x.xyz), cross(x.xyz, y.xyz));
    float volume = dot(x.xyz, cofactors[0]);
    if (volume == 0.0) {
        facing = normal;
        return 0.0;
    }
    facing = normalize(normal * cofactors) * sign(volume);
    return pow(abs(volume), 1.0 / 3.0);
}
)";

// `paint` and `look` are flat, so each triangle has one colour. A negative u marks a corner
// without a picture and sets the last part of `look` to 0.
constexpr const char* toonVertex = R"(
uniform vec3 tint;
out vec3 facing;
out vec2 place;
flat out vec3 paint;
flat out vec3 look;
void main() {
    vec3 point;
    skin(point, facing);
    gl_Position = vec4(point * toClip, 1.0);
    place = uv;
    paint = color * tint;
    look = vec3(style.zw, uv.x >= 0.0);
})";

// Steep ramps make the two tones: shade sets in below 0.16 and is full at about 0.09. Where
// `look.z` is 0 the texel vanishes and its factor becomes 1, which leaves the paint as it was.
constexpr const char* toonFragment = R"(
const vec3 toLight = normalize(vec3(0.3, 0.72, -0.62));
const vec3 toHighlight = normalize(vec3(0.3, 0.76, -0.58));
const vec3 darkSide = vec3(0.76, 0.66, 0.72);
in vec3 facing;
flat in vec3 paint;
flat in vec3 look;  // shade, shine, textured
out vec4 result;
#ifdef TEXTURED
uniform sampler2D picture;
uniform vec4 region;
in vec2 place;
#endif
void main() {
    vec3 color = paint;
#ifdef TEXTURED
    vec4 texel = texture(picture, mix(region.xy, region.zw, clamp(place, 0.004, 0.996))) * look.z;
    color *= texel.rgb + (1.0 - texel.a);
#endif
    vec3 normal = normalize(facing);
    float dark = clamp((0.16 - dot(normal, toLight)) * 14.0, 0.0, 1.0);
    float bright = clamp((dot(normal, toHighlight) - 0.95) * 70.0, 0.0, 1.0);
    color = mix(color, color * darkSide, dark * look.x);
    result = vec4(mix(color, color * 1.3 + 0.25, bright * look.y), 1.0);
})";

// The outline is the back of the mesh, swollen. It stands back a little, so that it does not break through where two
// parts run into each other at a shallow angle.
constexpr const char* outlineVertex = R"(
void main() {
    vec3 point, facing;
    float width = skin(point, facing) * style.y;
    gl_Position = vec4((point + (facing + vec3(0.0, 0.0, 0.4)) * width) * toClip, 1.0);
})";

constexpr const char* outlineFragment = R"(
out vec4 result;
void main() { result = vec4(0.2, 0.098, 0.047, 1.0); })";

float volumeOf(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)); }

// The first bone with a volume decides for the whole pose, which must not be empty.
bool isMirrored(const std::vector<Mat4>& pose) {
    // The renderer's own object comes first, and has a say only where no bone is shown.
    for (std::size_t bone = 1; bone < pose.size(); ++bone)
        if (const float volume = volumeOf(pose[bone]); volume != 0) return volume < 0;
    return volumeOf(pose.front()) < 0;
}

}  // namespace

FigurePainter::FigurePainter()
    : plain_(skinning + toonVertex, toonFragment),
      textured_(skinning + toonVertex, std::string("#define TEXTURED\n") + toonFragment),
      outline_(skinning + outlineVertex, outlineFragment) {}

void FigurePainter::paint(Canvas& canvas, const std::vector<Piece>& pieces, const Rect& area, const Mat4& placement) {
    // The first piece's alpha stands for the whole figure, so `pieces` must not be empty. It is
    // handed over once, as the stage closes, and not piece by piece.
    const float opacity = canvas.opacity() * pieces.front().color.a;
    if (opacity <= 0) return;
    // All but the painter is copied, so the callback does not lean on the caller's data; the
    // painter must outlive it.
    canvas.drawOwn([this, pieces, area, placement, opacity](Canvas& drawn) {
        if (!stage_.open(area, drawn.view(), drawn.pixelsPerUnit())) return;
        paintPieces(drawn, pieces, placement);
        stage_.close(drawn, opacity);
    });
}

Sprite FigurePainter::photograph(Canvas& canvas, const std::vector<Piece>& pieces, Rect& area, const Mat4& placement) {
    if (!stage_.open(area, area, canvas.pixelsPerUnit())) return {};
    paintPieces(canvas, pieces, placement);
    area = stage_.area();
    return stage_.closeAndKeep();
}

void FigurePainter::paintPieces(Canvas& canvas, const std::vector<Piece>& pieces, const Mat4& placement) {
    // A mean scale of 2 at 30 pixels a unit gives 60, above 50, and so takes the fine mesh.
    const bool fine = std::cbrt(std::abs(volumeOf(placement))) * canvas.pixelsPerUnit() > closeUp;
    for (const Piece& piece : pieces)
        paintPiece(canvas, piece, Mesh::of(*piece.model, fine), {stage_.area().centre(), placement[3].z});
}

void FigurePainter::paintPiece(Canvas& canvas, const Piece& piece, const Mesh& mesh, Vec3 centre) {
    // Made at a mesh's first use and found again by its address.
    const MeshBuffers& buffers = buffers_.try_emplace(&mesh, mesh).first->second;
    // Mirroring reverses the winding of the triangles, so the front is swapped to match, for both
    // passes.
    glFrontFace(isMirrored(piece.pose) ? GL_CCW : GL_CW);

    const bool textured = mesh.textured && piece.texture;
    const Rect region = textured ? canvas.bind(piece.texture) : Rect{};
    const ShaderProgram& program = textured ? textured_ : plain_;
    // Uniforms go to the program in use, so this comes before they are set.
    usePosed(program, piece.pose, centre);
    glUniform3f(program.uniform("tint"), piece.color.r, piece.color.g, piece.color.b);
    if (textured) glUniform4f(program.uniform("region"), region.min.x, region.min.y, region.max.x, region.max.y);
    glCullFace(GL_BACK);
    buffers.draw(mesh.indices.size());
    canvas.countDrawCall();

    if (mesh.outlinedIndices == 0) return;
    usePosed(outline_, piece.pose, centre);
    // Only the far side of the swollen mesh is drawn, so the figure covers all but its rim.
    glCullFace(GL_FRONT);
    buffers.draw(mesh.outlinedIndices);
    canvas.countDrawCall();
}

void FigurePainter::usePosed(const ShaderProgram& program, const std::vector<Mat4>& pose, Vec3 centre) const {
    std::vector<glm::vec4> rows;
    rows.reserve(3 * pose.size());
    for (Mat4 matrix : pose) {
        // Measured from the stage's middle, a figure far along a level keeps its precision.
        matrix[3] -= glm::vec4(centre, 0);
        // Turns rows into columns, of which the shader needs the first three.
        matrix = glm::transpose(matrix);
        rows.insert(rows.end(), {matrix[0], matrix[1], matrix[2]});
    }
    const Vec2 size = stage_.area().size();
    program.use();
    glUniform4fv(program.uniform("bones"), static_cast<GLsizei>(rows.size()), &rows.front().x);
    // On a stage 4 wide, a point 2 right of the centre lands at 2 * 2 / 4 = 1, the edge of clip
    // space.
    glUniform3f(program.uniform("toClip"), 2 / size.x, 2 / size.y, 1 / depthReach);
}
