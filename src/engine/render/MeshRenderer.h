#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

struct Model;

/// Draws a file of assets/models, toon-shaded and outlined. Its rigid parts follow the bones they name.
/// The renderers at and below one skeleton are a figure, which the first of them that is shown draws whole.
class MeshRenderer : public Renderer {
public:
    /// Fields: model, skeleton, texture, still.
    static void describe(Type<MeshRenderer>& type);

    const std::string& model() const;
    /// Throws, and keeps the old model, when the new one is missing, faulty or names a bone that is not there.
    void setModel(const std::string& name);

    Rect bounds() const override;
    Rect extent() const override;
    void draw(Canvas& canvas) const override;

    /// Wrapped round the parts that ask for it, and tinted by `color`.
    Sprite texture;

private:
    void onAwake() override;

    void loadModel(const Element& element);
    Object* skeleton() const;
    bool isSkinnedTo(const Object& skeleton) const;
    Object& findFigure() const;
    /// The shown renderers of its figure if it is the first of them, otherwise none.
    std::vector<const MeshRenderer*> ledRenderers() const;
    /// The world matrix of each of the model's bones; all zeros for a hidden one.
    std::vector<Mat4> pose() const;

    /// The picture of a still figure, and what it was taken for.
    struct Snapshot {
        Sprite picture;
        /// From the object's position.
        Rect area;
        /// The object's turn and scale, in screen pixels.
        glm::mat3 axes{0};
    };

    /// Its looks never change, so it is painted only when it turns or its size on the screen changes.
    bool still_ = false;
    mutable Snapshot snapshot_;

    std::string modelName_;
    const Model* model_ = nullptr;
    Ref<Object> skeleton_, figure_;
    std::vector<Ref<Object>> bones_;
};
