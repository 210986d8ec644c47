#include "engine/render/mesh/FigurePainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string>

#include "engine/render/Canvas.h"
#include "engine/render/mesh/Mesh.h"

namespace {

/// Screen pixels to a unit of the model, above which corners would show.
constexpr float closeUp = 50;
/// How far before and behind its origin a figure may reach.
constexpr float depthReach = 100;
/// What one call draws at most.
constexpr std::size_t maxPieces = 8;
/// When a set of meshes is first drawn together, the sets not drawn in this many calls make way, and those drawn
/// longest ago while all take more than the budget: the enemies of earlier levels and outfits tried on would otherwise
/// pile up.
constexpr std::uint64_t forgetAfter = 3000;
constexpr std::size_t joinedBudget = std::size_t{16} << 20;

// The outline is a copy of the mesh, inside out and swollen: only its corners have a width. It stands back a little,
// so that it does not break through where two parts run into each other at a shallow angle.
const std::string toonVertex = "uniform vec4 bones[3 * " + std::to_string(Model::maxBones) + "];\n" +
                               "uniform vec4 tints[" + std::to_string(maxPieces) + R"(];  // and 1 for the textured
uniform vec3 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec3 color;
layout(location = 4) in vec4 style;  // bone, outline, shade, shine
layout(location = 5) in float piece;
out vec3 facing;
out vec2 place;
flat out vec3 paint;
flat out vec3 look;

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

void main() {
    vec3 point;
    float width = skin(point, facing) * style.y;
    bool outline = style.y > 0.0;
    gl_Position = vec4((outline ? point + (facing + vec3(0.0, 0.0, 0.4)) * width : point) * toClip, 1.0);
    vec4 tint = tints[int(piece)];
    place = uv;
    // Unshaded and untextured, the outline keeps its colour as it stands.
    paint = outline ? vec3(0.2, 0.098, 0.047) : color * tint.rgb;
    look = outline ? vec3(0.0) : vec3(style.zw, uv.x >= 0.0 && tint.w > 0.0);
})";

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

float volumeOf(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)); }

bool isMirrored(const std::vector<Mat4>& pose) {
    // The renderer's own object comes first, and has a say only where no bone is shown.
    for (std::size_t bone = 1; bone < pose.size(); ++bone)
        if (const float volume = volumeOf(pose[bone]); volume != 0) return volume < 0;
    return volumeOf(pose.front()) < 0;
}

Sprite shownTexture(const FigurePainter::Piece& piece) {
    return Mesh::of(*piece.model, false).textured ? piece.texture : Sprite{};
}

}  // namespace

FigurePainter::FigurePainter()
    : plain_(toonVertex, toonFragment), textured_(toonVertex, std::string("#define TEXTURED\n") + toonFragment) {}

void FigurePainter::paint(Canvas& canvas, const std::vector<Piece>& pieces, const Rect& area, const Mat4& placement) {
    const float opacity = canvas.opacity() * pieces.front().color.a;
    if (opacity <= 0) return;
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
    const bool fine = std::cbrt(std::abs(volumeOf(placement))) * canvas.pixelsPerUnit() > closeUp;
    const Vec3 centre{stage_.area().centre(), placement[3].z};
    // Pieces join the call before them where they can, and keep their order, which settles ties in depth.
    for (std::size_t first = 0, end = 0; first < pieces.size(); first = end) {
        const bool mirrored = isMirrored(pieces[first].pose);
        Sprite texture = shownTexture(pieces[first]);
        std::size_t bones = pieces[first].pose.size();
        for (end = first + 1; end < pieces.size() && end - first < maxPieces; ++end) {
            const Piece& next = pieces[end];
            const Sprite nextTexture = shownTexture(next);
            bones += next.pose.size();
            if (bones > Model::maxBones || isMirrored(next.pose) != mirrored ||
                (texture && nextTexture && nextTexture != texture))
                break;
            if (nextTexture) texture = nextTexture;
        }
        paintTogether(canvas, std::span(pieces).subspan(first, end - first), fine, texture, centre);
    }
}

void FigurePainter::paintTogether(Canvas& canvas, std::span<const Piece> pieces, bool fine, const Sprite& texture,
                                  Vec3 centre) {
    std::vector<const Mesh*> meshes;
    std::vector<glm::vec4> bones, tints;
    for (const Piece& piece : pieces) {
        meshes.push_back(&Mesh::of(*piece.model, fine));
        for (Mat4 matrix : piece.pose) {
            // Measured from the stage's middle, a figure far along a level keeps its precision.
            matrix[3] -= glm::vec4(centre, 0);
            matrix = glm::transpose(matrix);
            bones.insert(bones.end(), {matrix[0], matrix[1], matrix[2]});
        }
        tints.emplace_back(piece.color.r, piece.color.g, piece.color.b,
                           texture && shownTexture(piece) == texture ? 1 : 0);
    }
    const MeshBuffers& buffers = buffersOf(meshes);

    const ShaderProgram& program = texture ? textured_ : plain_;
    program.use();
    if (texture) {
        const Rect region = canvas.bind(texture);
        glUniform4f(program.uniform("region"), region.min.x, region.min.y, region.max.x, region.max.y);
    }
    glUniform4fv(program.uniform("bones"), static_cast<GLsizei>(bones.size()), &bones.front().x);
    glUniform4fv(program.uniform("tints"), static_cast<GLsizei>(tints.size()), &tints.front().x);
    const Vec2 size = stage_.area().size();
    glUniform3f(program.uniform("toClip"), 2 / size.x, 2 / size.y, 1 / depthReach);
    glFrontFace(isMirrored(pieces.front().pose) ? GL_CCW : GL_CW);
    glCullFace(GL_BACK);
    buffers.draw();
    canvas.countDrawCall();
}

const MeshBuffers& FigurePainter::buffersOf(const std::vector<const Mesh*>& meshes) {
    const auto [found, made] = joined_.try_emplace(meshes, meshes, ++calls_);
    found->second.lastCall = calls_;
    if (!made) return found->second.buffers;
    joinedBytes_ += found->second.buffers.bytes();
    for (;;) {
        const auto oldest =
            std::ranges::min_element(joined_, {}, [](const auto& entry) { return entry.second.lastCall; });
        if (oldest == found || (calls_ - oldest->second.lastCall <= forgetAfter && joinedBytes_ <= joinedBudget)) break;
        joinedBytes_ -= oldest->second.buffers.bytes();
        joined_.erase(oldest);
    }
    return found->second.buffers;
}
