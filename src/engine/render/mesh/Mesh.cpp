/*
 * Cuts a model's parts into one shared list of vertices and triangles, and keeps the result for
 * each pair of model and detail. The constructor goes over the parts twice so that the outlined
 * ones lead both lists, and add appends a part while widening the box of its bone. From then on
 * bounds needs just those boxes and a pose, not the vertices.
 */
#include "engine/render/mesh/Mesh.h"

#include <map>

#include "engine/core/Service.h"

namespace {

constexpr float fineDetail = 1.6f;

struct Meshes : Service {
    std::map<std::pair<const Model*, bool>, Mesh> built;
};

}  // namespace

// The key is the model's address, so a model must stay where it is for as long as its mesh is
// asked for.
const Mesh& Mesh::of(const Model& model, bool fine) {
    return service<Meshes>().built.try_emplace({&model, fine}, model, fine ? fineDetail : 1).first->second;
}

Mesh::Mesh(const Model& model, float detail) : boxes_(model.bones.size()) {
    for (const Model::Part& part : model.parts)
        if (part.look.outline > 0) add(part, detail);
    outlinedVertices = vertices.size();
    outlinedIndices = indices.size();
    for (const Model::Part& part : model.parts)
        if (part.look.outline <= 0) add(part, detail);
}

std::optional<Rect> Mesh::bounds(const std::vector<Mat4>& pose) const {
    Rect all{Vec2(noLimit), Vec2(-noLimit)};
    for (std::size_t bone = 0; bone < boxes_.size(); ++bone) {
        const Box& box = boxes_[bone];
        const Mat4& matrix = pose[bone];
        if (box.min.x > box.max.x || matrix[3].w == 0) continue;
        const Vec2 centre = matrix * glm::vec4((box.min + box.max) / 2.f, 1);
        Vec2 reach{0};
        // The half extents, each carried through the matrix and stripped of its sign, add up to
        // the half size of the turned box: 1 by 2 after a quarter turn about z reaches 2 by 1.
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec2(matrix[axis])) * (box.max - box.min)[axis] / 2.f;
        all = {glm::min(all.min, centre - reach), glm::max(all.max, centre + reach)};
    }
    return all.min.x <= all.max.x ? std::optional(all) : std::nullopt;
}

void Mesh::add(const Model::Part& part, float detail) {
    const Model::Look& look = part.look;
    Surface surface = part.shape(detail * look.detail);
    surface.transform(part.pose);

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (auto [a, b, c] : surface.triangles) {
        const Surface::Point &p = surface.points[a], &q = surface.points[b], &r = surface.points[c];
        const Vec3 facing = glm::cross(q.position - p.position, r.position - p.position);
        // A mirrored pose reverses the winding. The normals tell which side is out, and swapping
        // two corners turns the triangle back.
        if (glm::dot(facing, p.normal + q.normal + r.normal) < 0) std::swap(b, c);
        indices.insert(indices.end(), {first + a, first + b, first + c});
    }

    Box& box = boxes_[part.bone];
    const float margin = look.outline * outlineWidth;
    for (const Surface::Point& point : surface.points) {
        const Vec2 uv = look.texture ? look.texture->min + point.uv * look.texture->size() : Vec2(-1);
        vertices.push_back({point.position, point.normal, uv, Vec3(look.color.r, look.color.g, look.color.b),
                            static_cast<float>(part.bone), margin, look.shade, look.shine});
        box = {glm::min(box.min, point.position - margin), glm::max(box.max, point.position + margin)};
    }
    textured |= look.texture.has_value();
}
