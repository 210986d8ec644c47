/*
 * Draws a sprite as quads, stretched, sliced by its borders or repeated as a tile. `draw` and
 * `bounds` share one size and one matrix, so they agree on where the sprite lies. Each axis is cut
 * into spans on its own, and each pair of a column and a row becomes one quad, or strips along the
 * hull where the whole picture shows.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Canvas.h"
#include "engine/render/Geometry.h"
#include "engine/render/SpriteData.h"
#include "engine/scene/Type.h"

namespace {

/// A stretch of one axis: from `from` to `to` in units it shows the fractions `first` to `last` of the picture.
struct Span {
    float from, to, first, last;

    // Any fraction but `last` needs `first` and `last` to differ. A span from 2 to 6 showing 0.25
    // to 0.75 puts 0.5 at 2 + 4 * 0.25 / 0.5 = 4.
    float positionOf(float fraction) const {
        // Exact at the ends, where the next span must meet it.
        return fraction == last ? to : from + (to - from) * (fraction - first) / (last - first);
    }
    bool isWhole() const { return first == 0 && last == 1; }
};

/// The factor by which all borders shrink so that they fit, which keeps round corners round.
float borderScale(const Sprite::Data& data, Vec2 size) {
    const Vec2 borders = data.lowBorder + data.highBorder;
    float scale = 1;
    // Both axes share the smaller factor: borders of 40 on a width of 20 halve those of the height
    // too.
    for (const int axis : {0, 1})
        if (borders[axis] > size[axis]) scale = std::min(scale, size[axis] / borders[axis]);
    return scale;
}

/// Of a tile, only the repeats that reach into `shown`.
void cutAxis(const Sprite::Data& data, Vec2 size, const Rect& shown, int axis, std::vector<Span>& spans) {
    const float natural = data.size[axis], length = size[axis], scale = borderScale(data, size);
    const float low = data.lowBorder[axis], high = data.highBorder[axis];
    // Only positions shrink with the borders, not fractions. A picture 100 wide with borders of 20
    // and 30, drawn 200 wide, has its middle from 20 to 170 showing 0.2 to 0.7; drawn 25 wide, the
    // middle is empty and left out.
    const Span middle{low * scale, length - high * scale, low / natural, 1 - high / natural};

    spans.clear();
    if (low > 0) spans.push_back({0, middle.from, 0, middle.first});
    if (const float period = natural - low - high; data.tiles[axis] && period > 0) {
        const float end = std::min(middle.to, shown.max[axis]);
        const auto startOf = [&](int repeat) { return middle.from + static_cast<float>(repeat) * period; };
        // With the middle from 10, a period of 20 and a view from 75, 65 / 20 gives repeat 3,
        // which starts at 70.
        for (int i = static_cast<int>(std::max(shown.min[axis] - middle.from, 0.f) / period); startOf(i) < end; ++i) {
            const float rest = middle.to - startOf(i);
            // The last repeat is cut, not squeezed: with 5 units left of a picture of 20 it shows
            // a quarter.
            spans.push_back(rest < period ? Span{startOf(i), middle.to, middle.first, middle.first + rest / natural}
                                          : Span{startOf(i), startOf(i + 1), middle.first, middle.last});
        }
    } else if (middle.to > middle.from) {
        spans.push_back(middle);
    }
    if (high > 0) spans.push_back({middle.to, length, middle.last, 1});
}

/// What can be seen of a sprite of that size, in its own space.
Rect shownPart(const Rect& view, const Mat4& placement, Vec2 size) {
    const Mat4 flat{{Vec2(placement[0]), 0, 0}, {Vec2(placement[1]), 0, 0}, {0, 0, 1, 0}, {Vec2(placement[3]), 0, 1}};
    // Scaled to nothing or seen edge-on, the sprite has no inverse.
    if (glm::determinant(flat) == 0) return {};
    return intersection({Vec2(0), size}, view.transformed(glm::inverse(flat)));
}

}  // namespace

void SpriteRenderer::describe(Type<SpriteRenderer>& type) {
    type.base<Renderer>()
        .field("image", &SpriteRenderer::sprite)
        .field("size", &SpriteRenderer::size)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("additive", &SpriteRenderer::additive);
}

// Each axis falls back alone: a size of 4 by 0 on a sprite of 2 by 3 gives 4 by 3.
Vec2 SpriteRenderer::drawnSize() const {
    return {size.x > 0 ? size.x : sprite.size().x, size.y > 0 ? size.y : sprite.size().y};
}

Mat4 SpriteRenderer::placement() const {
    const Vec2 pivot = sprite ? sprite.data()->pivot : Vec2(0.5f);
    Mat4 matrix = object().worldMatrix();
    // Flipped before the shift by the pivot, so the sprite mirrors about its pivot.
    if (flipX) matrix[0] = -matrix[0];
    if (flipY) matrix[1] = -matrix[1];
    return glm::translate(matrix, Vec3(-pivot * drawnSize(), 0));
}

Rect SpriteRenderer::bounds() const { return Rect{Vec2(0), drawnSize()}.transformed(placement()); }

void SpriteRenderer::draw(Canvas& canvas) const {
    if (!sprite) return;
    const Sprite::Data& data = *sprite.data();
    const Mat4 matrix = placement();
    const Vec2 drawn = drawnSize();
    const Rect shown = data.tiles.x || data.tiles.y ? shownPart(canvas.view(), matrix, drawn) : Rect{};
    // Kept between calls for their memory. All sprite renderers share them, so no two draws may
    // overlap.
    static std::vector<Span> columns, rows;
    cutAxis(data, drawn, shown, 0, columns);
    cutAxis(data, drawn, shown, 1, rows);

    for (const Span& row : rows)
        for (const Span& column : columns) {
            const auto corner = [&](float u, float v) {
                return Canvas::Corner{transformed(matrix, {column.positionOf(u), row.positionOf(v)}), {u, v}, color};
            };
            const auto addStrip = [&](Sprite::Data::HullLine left, Sprite::Data::HullLine right) {
                canvas.add(sprite,
                           {corner(left.x, left.low), corner(right.x, right.low), corner(right.x, right.high),
                            corner(left.x, left.high)},
                           additive);
            };
            // The hull belongs to the whole picture, so a cut or bordered part takes a plain quad.
            // Five hull lines bound four strips.
            if (row.isWhole() && column.isWhole())
                for (std::size_t i = 1; i < data.hull.size(); ++i) addStrip(data.hull[i - 1], data.hull[i]);
            else
                addStrip({column.first, row.first, row.last}, {column.last, row.first, row.last});
        }
}
