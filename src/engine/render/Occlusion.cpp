/*
 * Cuts away the parts of quads that quads in front of them paint over, to save filling pixels
 * twice. `trim` goes from the front back: a quad is first cut by the cover so far, then adds its
 * own solid part to it. `UprightQuad` does the geometry of one quad, and `Cover` remembers one
 * painted stretch per pixel column. Where the shapes do not fit this scheme the quad is kept
 * whole, so the simplification costs speed and not pixels. The cover lives as long as the
 * `Occlusion`, so lists must be passed in from the last drawn to the first.
 */
#include "engine/render/Occlusion.h"

#include <glm/matrix.hpp>

#include <optional>
#include <ranges>

namespace {

/// In pixels: smaller quads and shorter cuts would cost more than they save.
constexpr float smallestArea = 2000, shortestCut = 12;
constexpr int sliceWidth = 32;
/// Cuts are rounded inward to this many pixels, so that neighbouring slices often agree and stay in one piece.
constexpr float cutStep = 8;

/// A stretch of a pixel column.
struct Stretch {
    float low = 0, high = 0;

    // Negative when `within` found no overlap: 0 to 10 within 15 to 20 gives 15 to 10, a length of
    // -5, the size of the gap.
    float length() const { return high - low; }
    Stretch within(Stretch other) const { return {std::max(low, other.low), std::min(high, other.high)}; }
    bool operator==(const Stretch&) const = default;
};

/// A quad of one colour with upright sides, whose picture is at most sheared.
class UprightQuad {
public:
    static std::optional<UprightQuad> of(const ScreenQuad& quad) {
        const auto& given = quad.vertices;
        // The corners go round the quad, so the upright sides are either 0-3 and 1-2 or 0-1 and
        // 2-3. The order chosen puts `a` and `c` at matching ends, so that `d` lies opposite `a`.
        const int first = given[0].position.x == given[1].position.x ? 1 : 0;
        // Two corners of one side, then two of the other.
        std::array corners{given[first], given[(first + 3) % 4], given[first + 1], given[first + 2]};
        const auto& [a, b, c, d] = corners;
        if (a.position.x != b.position.x || c.position.x != d.position.x) return std::nullopt;
        // One colour means that a cut needs no blending of corner colours. A ramp marks a distance
        // field, which is left whole.
        if (a.color != b.color || a.color != c.color || a.color != d.color || a.ramp.x != 0) return std::nullopt;
        const glm::mat2 spanned(b.position - a.position, c.position - a.position);
        // The determinant is the area spanned by the two edges at `a`. A 40 by 50 quad just
        // passes; a flat one fails, so the inverse below exists.
        if (std::abs(glm::determinant(spanned)) < smallestArea) return std::nullopt;

        // The matrix that takes the two pixel edges at `a` to their uv edges, and so any pixel
        // offset to its uv offset.
        UprightQuad upright(quad, glm::mat2(b.uv - a.uv, c.uv - a.uv) * glm::inverse(spanned));
        constexpr float uvTolerance = 1e-5f;
        // Three corners fix the matrix; the fourth shows whether one matrix serves the whole quad.
        if (glm::distance(upright.uvAt(d.position), d.uv) > uvTolerance) return std::nullopt;
        upright.sides_ = {sideOf(a.position, b.position), sideOf(c.position, d.position)};
        // A mirrored quad has its first side on the right.
        if (a.position.x > c.position.x) std::swap(upright.sides_[0], upright.sides_[1]);
        return upright;
    }

    float left() const { return sides_[0].x; }
    float right() const { return sides_[1].x; }

    Stretch stretchAt(float x) const {
        if (x == right()) return sides_[1].stretch;
        const float fraction = (x - left()) / (right() - left());
        const Stretch &from = sides_[0].stretch, &to = sides_[1].stretch;
        return {from.low + (to.low - from.low) * fraction, from.high + (to.high - from.high) * fraction};
    }

    // The last test asks that u stay the same going up a column, so that one strip of the picture
    // answers for the whole column.
    bool canHide() const { return quad_.solid && quad_.vertices[0].color[3] == 255 && std::abs(toUv_[1].x) < 1e-7f; }

    /// What it hides of the column at `x`.
    Stretch solidAt(float x) const {
        const SolidParts& solid = *quad_.solid;
        const Stretch whole = stretchAt(x);
        const Vec2 uv = uvAt({x, whole.low});
        const int count = static_cast<int>(solid.strips.size());
        // With left 0, width 0.5 and 8 strips, u = 0.2 gives 0.4 * 8 = 3.2, which is strip 3. The
        // clamp below catches rounding at the borders.
        const auto strip = static_cast<int>((uv.x - solid.left) / solid.width * static_cast<float>(count));
        const Vec2 range = solid.strips[std::clamp(strip, 0, count - 1)];
        if (range.x >= range.y || toUv_[1].y == 0) return {};
        // Turns the strip's v range back into heights. From low = 100 at v = 0 with 0.01 per
        // pixel, 0.2 to 0.9 becomes 120 to 190. An upside-down picture has a negative slope, hence
        // the min and max.
        const Vec2 ends = whole.low + (range - uv.y) / toUv_[1].y;
        return whole.within({std::min(ends.x, ends.y), std::max(ends.x, ends.y)});
    }

    /// Adds its part between two upright lines, less `hidden`.
    void addSlice(float from, float to, Stretch hidden, std::vector<ScreenQuad>& quads) const {
        // `both` is the range of heights inside the quad at either line. A level cut within it
        // crosses the slice from side to side even when the edges slant.
        const Stretch a = stretchAt(from), b = stretchAt(to), both = a.within(b);
        const bool showsBelow = hidden.low > std::min(a.low, b.low),
                   showsAbove = hidden.high < std::max(a.high, b.high);
        const auto add = [&](Stretch leftSide, Stretch rightSide) {
            const std::array<Vec2, 4> corners{
                {{from, leftSide.low}, {to, rightSide.low}, {to, rightSide.high}, {from, leftSide.high}}};
            // A copy keeps the texture, colour and solid parts; only positions and uv change.
            ScreenQuad& piece = quads.emplace_back(quad_);
            for (std::size_t i = 0; i < corners.size(); ++i) {
                piece.vertices[i].position = corners[i];
                piece.vertices[i].uv = uvAt(corners[i]);
            }
        };
        const Stretch cut = hidden.within(both);
        // If nothing shows, neither this nor the lines below add a piece, and the slice vanishes.
        // A slice from 0 to 100 hidden from 40 up leaves 0 to 40; hidden from 95 up, the cut of 5
        // is too short and it stays whole.
        if ((showsBelow || showsAbove) && cut.length() < shortestCut) return add(a, b);
        if (showsBelow) add({a.low, cut.low}, {b.low, cut.low});
        if (showsAbove) add({cut.high, a.high}, {cut.high, b.high});
    }

private:
    struct Side {
        float x;
        Stretch stretch;
    };

    UprightQuad(const ScreenQuad& quad, const glm::mat2& toUv) : quad_(quad), toUv_(toUv) {}

    static Side sideOf(Vec2 a, Vec2 b) { return {a.x, {std::min(a.y, b.y), std::max(a.y, b.y)}}; }
    Vec2 uvAt(Vec2 point) const { return quad_.vertices[0].uv + toUv_ * (point - quad_.vertices[0].position); }

    // Borrowed, so the list it came from must not change while this is in use.
    const ScreenQuad& quad_;
    glm::mat2 toUv_;
    std::array<Side, 2> sides_{};
};

}  // namespace

/// For each pixel column, one stretch that is already painted over.
class Occlusion::Cover {
public:
    explicit Cover(glm::ivec2 viewport) : columns_(viewport.x), size_(viewport) {}

    void add(const UprightQuad& quad) {
        for (int x = columnAt(quad.left()), end = columnAt(quad.right()); x < end; ++x) {
            const Stretch solid = quad.solidAt(static_cast<float>(x) + 0.5f).within({0, size_.y});
            Stretch& covered = columns_[x];
            // Tiles meet only to within rounding.
            constexpr float crack = 0.01f;
            // Stretches that meet are joined: 0 to 50 and 50 to 80 make 0 to 80. Of two that lie
            // apart the longer is kept, since filling the gap would hide what shows through it.
            if (solid.length() > 0 && covered.within(solid).length() > -crack)
                covered = {std::min(covered.low, solid.low), std::max(covered.high, solid.high)};
            else if (solid.length() > covered.length())
                covered = solid;
        }
    }

    void addWhatShows(const UprightQuad& quad, std::vector<ScreenQuad>& quads) const {
        const int end = columnAt(quad.right());
        float from = quad.left();
        std::optional<Stretch> hidden;
        for (int x = columnAt(quad.left()); x < end;) {
            // Slices end at multiples of `sliceWidth`, wherever the quad begins: from column 20
            // the ends are 32, 64 and so on.
            const int next = std::min((x / sliceWidth + 1) * sliceWidth, end);
            const Stretch here = coveredBetween(x, next);
            // Slices with the same cut grow into one piece, which is added when the cut changes.
            if (hidden && here != *hidden) {
                quad.addSlice(from, static_cast<float>(x), *hidden, quads);
                from = static_cast<float>(x);
            }
            hidden = here;
            x = next;
        }
        // Uses the quad's exact right side, not a column. `hidden` is still unset when the quad
        // covers no column centre, and then nothing is added.
        if (hidden) quad.addSlice(from, quad.right(), *hidden, quads);
    }

private:
    /// The first column whose centre is not left of `x`.
    int columnAt(float x) const { return static_cast<int>(std::ceil(std::clamp(x, 0.f, size_.x) - 0.5f)); }

    Stretch coveredBetween(int first, int end) const {
        // The part covered in every column of the slice, since one cut must suit them all.
        Stretch all = columns_[first];
        for (int x = first; x < end; ++x) all = all.within(columns_[x]);
        if (all.length() < shortestCut) return {};
        // 13 to 50 becomes 16 to 48. Cover that reaches the viewport's edge goes on without limit,
        // so that what sticks out beyond it is cut away too.
        return {all.low <= 0 ? -noLimit : std::ceil(all.low / cutStep) * cutStep,
                all.high >= size_.y ? noLimit : std::floor(all.high / cutStep) * cutStep};
    }

    std::vector<Stretch> columns_;
    Vec2 size_;
};

Occlusion::Occlusion(glm::ivec2 viewport) : cover_(std::make_unique<Cover>(viewport)) {}

Occlusion::~Occlusion() = default;

void Occlusion::trim(std::vector<ScreenQuad>& quads, bool mayHide) {
    std::vector<ScreenQuad> shown;
    shown.reserve(quads.size());
    // From the front back.
    for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) {
        const auto upright = UprightQuad::of(*quad);
        if (!upright) {
            shown.push_back(*quad);
            continue;
        }
        // Must come before `add`, or the quad would hide itself.
        cover_->addWhatShows(*upright, shown);
        if (mayHide && upright->canHide()) cover_->add(*upright);
    }
    // The pieces were collected front to back, so reversing them restores the drawing order.
    quads.assign(shown.rbegin(), shown.rend());
}

// For a list that stands alone: its cover is gone when the call ends.
void trimHidden(std::vector<ScreenQuad>& quads, glm::ivec2 viewport) { Occlusion(viewport).trim(quads); }
