#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

struct Field;

/// Solid ground, drawn and made to collide from the line of its top (see docs/chunks.md). It needs a `SpriteMesh` on
/// its object.
class Ground : public Component {
public:
    /// A stretch of surface between two cliffs, from left to right.
    using Plateau = std::vector<Vec2>;

    /// How far a cliff's wall stands out from the drawn edge, so that nobody lands on the side of the footing.
    static constexpr float wallMargin = 0.2f;

    static void describe(Type<Ground>& type);

    /// In local units, with the bends rounded.
    const std::vector<Plateau>& plateaus() const { return plateaus_; }
    /// The height of the surface at local `x`; beyond an end, that of the end.
    float heightAt(float x) const;

private:
    void onAwake() override;
    void readProfile(const Field& field);
    void addColliders();
    void plant(Object& prop) const;

    std::vector<Plateau> plateaus_;
    /// The atlas of its pictures.
    std::string world;
    /// Objects to stand on the surface, clear of the cliffs.
    std::vector<Ref<Object>> planted;
};
