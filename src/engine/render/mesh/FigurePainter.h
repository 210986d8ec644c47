#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/core/Service.h"
#include "engine/render/Sprite.h"
#include "engine/render/mesh/MeshBuffers.h"
#include "engine/render/mesh/Stage.h"

struct Model;

/// Draws posed models in two tones with a highlight and an outline, most figures in one call. Needs a graphics context.
class FigurePainter : public Service {
public:
    struct Piece {
        const Model* model;
        /// A world matrix for each bone.
        std::vector<Mat4> pose;
        Color color;
        Sprite texture;
    };

    FigurePainter();

    /// The pieces lie within `area`, around the origin of `placement`, whose scale decides how fine they are.
    void paint(Canvas& canvas, const std::vector<Piece>& pieces, const Rect& area, const Mat4& placement);
    /// The same into a picture of its own, as fine as the canvas needs. `area` becomes what the picture covers.
    Sprite photograph(Canvas& canvas, const std::vector<Piece>& pieces, Rect& area, const Mat4& placement);

private:
    void paintPieces(Canvas& canvas, const std::vector<Piece>& pieces, const Mat4& placement);
    /// Pieces mirrored alike, showing one texture at most.
    void paintTogether(Canvas& canvas, std::span<const Piece> pieces, bool fine, const Sprite& texture, Vec3 centre);
    const MeshBuffers& buffersOf(const std::vector<const Mesh*>& meshes);

    struct Joined {
        Joined(const std::vector<const Mesh*>& meshes, std::uint64_t call) : buffers(meshes), lastCall(call) {}
        MeshBuffers buffers;
        std::uint64_t lastCall;
    };

    Stage stage_;
    ShaderProgram plain_, textured_;
    std::map<std::vector<const Mesh*>, Joined> joined_;
    std::size_t joinedBytes_ = 0;
    std::uint64_t calls_ = 0;
};
