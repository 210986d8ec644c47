/*
 * Keeps quads in local units and applies the object's pose and colour anew on each draw, so moving
 * the object needs no rebuilding.
 */
#include "engine/render/SpriteMesh.h"

#include "engine/render/Geometry.h"
#include "engine/scene/Type.h"

void SpriteMesh::describe(Type<SpriteMesh>& type) { type.base<Renderer>(); }

void SpriteMesh::addQuad(const Sprite& sprite, Corner a, Corner b, Corner c, Corner d) {
    // Starts from the first corner, which also discards the bounds left over from before a clear.
    if (pieces_.empty()) localBounds_ = {a.position, a.position};
    pieces_.push_back({sprite, {a, b, c, d}});
    for (const Corner& corner : pieces_.back().quad) localBounds_ = including(localBounds_, corner.position);
}

Rect SpriteMesh::bounds() const {
    return (pieces_.empty() ? Rect{} : localBounds_).transformed(object().worldMatrix());
}

void SpriteMesh::draw(Canvas& canvas) const {
    const Mat4& matrix = object().worldMatrix();
    for (const Piece& piece : pieces_) {
        // Works on a copy: the stored corners must stay local for the next draw.
        Canvas::Quad quad = piece.quad;
        for (Corner& corner : quad) corner = {transformed(matrix, corner.position), corner.uv, corner.color * color};
        canvas.add(piece.sprite, quad);
    }
}
