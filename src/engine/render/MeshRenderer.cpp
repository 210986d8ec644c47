/*
 * Binds a model's bones to objects of a skeleton and paints whole figures rather than single
 * meshes. `setModel` resolves the bones, `findFigure` finds the object that groups the renderers,
 * and `ledRenderers` lets one of them speak for the group. `extent` and `draw` both go through
 * that list, so the area tested and the parts painted agree. A still figure is painted into a
 * picture that later draws reuse as a single quad.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/mesh/FigurePainter.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Type.h"

namespace {

Rect enclosing(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

}  // namespace

void MeshRenderer::describe(Type<MeshRenderer>& type) {
    type.base<Renderer>()
        .field("model", &MeshRenderer::modelName_)
        .field("skeleton", &MeshRenderer::skeleton_)
        .field("texture", &MeshRenderer::texture)
        .field("still", &MeshRenderer::still_)
        .content(&MeshRenderer::loadModel);
}

const std::string& MeshRenderer::model() const { return modelName_; }

void MeshRenderer::setModel(const std::string& name) {
    const Model* model = name.empty() ? nullptr : &Model::named(name);
    // Bone 0 is the renderer's own object, so the search by name starts at 1. The list stays local
    // until every bone is found, so a throw leaves the members untouched.
    std::vector<Ref<Object>> bones{object()};
    for (std::size_t i = 1; model && i < model->bones.size(); ++i) {
        const Model::Bone& bone = model->bones[i];
        bones.emplace_back(skeleton() ? skeleton()->findBelow(bone.name) : nullptr);
        if (!bones.back()) throw Error(fmt::format("{}: the skeleton has no bone \"{}\"", bone.place, bone.name));
    }
    modelName_ = name;
    model_ = model;
    // The old picture shows the old model.
    snapshot_ = {};
    bones_ = std::move(bones);
    // The new bones may tie this renderer to another figure. Before `onAwake` there is none to
    // renew.
    if (figure_) figure_ = findFigure();
}

void MeshRenderer::loadModel(const Element& element) {
    try {
        setModel(modelName_);
    } catch (const Error& error) {
        // Passes the message on through the element that named the model.
        element.fail(error.what());
    }
}

void MeshRenderer::onAwake() { figure_ = findFigure(); }

Object* MeshRenderer::skeleton() const { return skeleton_ ? skeleton_.get() : object().parent(); }

bool MeshRenderer::isSkinnedTo(const Object& skeleton) const {
    // One bone is just the object itself, so a model without named bones is skinned to nothing.
    return bones_.size() > 1 && this->skeleton() == &skeleton;
}

Object& MeshRenderer::findFigure() const {
    for (Object* above = &object(); above; above = above->parent()) {
        const auto carriesSkin = [above](const Object* holder) {
            const auto* renderer = holder->tryGet<MeshRenderer>();
            return renderer && renderer->isSkinnedTo(*above);
        };
        // The nearest object wins to which this renderer, one on the object itself or one on a
        // direct child is skinned. A rigid hat deep among the bones thus finds the same figure as
        // the skin. With no match the renderer's own object is its figure.
        if (isSkinnedTo(*above) || carriesSkin(above) || std::ranges::any_of(above->children(), carriesSkin))
            return *above;
    }
    return object();
}

std::vector<const MeshRenderer*> MeshRenderer::ledRenderers() const {
    if (!figure_ || !model_) return {};
    // It has been moved out from under its figure, so it is drawn alone.
    if (!object().isWithin(*figure_)) return {this};
    std::vector<const MeshRenderer*> shown;
    for (const MeshRenderer* renderer : figure_->getAllBelow<MeshRenderer>())
        if (renderer->live() && renderer->model_ && renderer->figure_ == figure_) shown.push_back(renderer);
    // With A, B and C shown in that order, A gets all three while B and C get none and so draw
    // nothing.
    if (!shown.empty() && shown.front() != this) shown.clear();
    return shown;
}

std::vector<Mat4> MeshRenderer::pose() const {
    std::vector<Mat4> matrices;
    matrices.reserve(bones_.size());
    for (const Ref<Object>& bone : bones_)
        matrices.push_back(bone && (bone->active() || !object().active()) ? bone->worldMatrix() : Mat4(0));
    return matrices;
}

Rect MeshRenderer::bounds() const {
    const std::optional<Rect> covered = model_ ? Mesh::of(*model_, false).bounds(pose()) : std::nullopt;
    // Without a model, or when nothing is covered, an empty area at the object's position.
    return covered.value_or(Rect::around(object().position(), Vec2(0)));
}

// Covers the whole figure, or the leader would be culled with the others when it alone is out of
// view.
Rect MeshRenderer::extent() const {
    Rect all = bounds();
    for (const MeshRenderer* renderer : ledRenderers())
        if (renderer != this) all = enclosing(all, renderer->bounds());
    return all;
}

void MeshRenderer::draw(Canvas& canvas) const {
    std::vector<FigurePainter::Piece> pieces;
    for (const MeshRenderer* renderer : ledRenderers())
        pieces.push_back({renderer->model_, renderer->pose(), renderer->color, renderer->texture});
    if (pieces.empty()) return;
    const Mat4& placement = object().worldMatrix();
    if (!still_) return service<FigurePainter>().paint(canvas, pieces, extent(), placement);

    const Vec2 origin = object().position();
    // Position is left out of the comparison, so a moving figure keeps its picture. A zoom from 36
    // to 40 pixels per unit, or a turn, takes a new one.
    if (const glm::mat3 axes = glm::mat3(placement) * canvas.pixelsPerUnit(); axes != snapshot_.axes) {
        Rect area = extent();
        Sprite picture = service<FigurePainter>().photograph(canvas, pieces, area, placement);
        // The area is stored relative to the object, so the picture follows it. The axes are
        // stored even when the picture is empty, so a failed one is not tried again at each draw.
        snapshot_ = {std::move(picture), {area.min - origin, area.max - origin}, axes};
    }
    if (!snapshot_.picture) return;
    const auto corner = [&](float u, float v) {
        return Canvas::Corner{origin + snapshot_.area.min + snapshot_.area.size() * Vec2(u, v), {u, v}};
    };
    canvas.add(snapshot_.picture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}
