#pragma once

#include <map>
#include <vector>

#include "engine/core/Service.h"
#include "engine/render/Sprite.h"
#include "engine/render/mesh/MeshBuffers.h"
#include "engine/render/mesh/Stage.h"

struct Model;

/// Draws posed models in two tones with a highlight and an outline. Needs a graphics context.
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
    void paintPiece(Canvas& canvas, const Piece& piece, const Mesh& mesh, Vec3 centre);
    void usePosed(const ShaderProgram& program, const std::vector<Mat4>& pose, Vec3 centre) const;

    Stage stage_;
    ShaderProgram plain_, textured_, outline_;
    std::map<const Mesh*, MeshBuffers> buffers_;
};
