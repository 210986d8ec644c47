/*
 * Cuts an outline into convex pieces in two passes: triangles() clips off ears until nothing is
 * left, then convexPieces() merges neighbours through absorb() while they stay convex and within
 * the corner limit. The tests rest on the sign of turn(), so the outline is made counter-clockwise
 * first. Shared edges are found by exact equality, which works because pieces copy their corners
 * unaltered.
 */
#include "engine/physics/Convex.h"

namespace {

using Outline = std::vector<Vec2>;

/// Positive for a left turn at `b`.
float turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x); }

// Adding the size first keeps the unsigned index from wrapping below zero at i = 0.
Vec2 before(const Outline& outline, size_t i) { return outline[(i + outline.size() - 1) % outline.size()]; }
Vec2 after(const Outline& outline, size_t i) { return outline[(i + 1) % outline.size()]; }

/// Drops repeated points and those on a straight stretch.
void simplify(Outline& outline) {
    // Compared with twice the area of the corner's triangle, not with an angle.
    constexpr float flat = 1e-4f;
    for (size_t i = 0; i < outline.size();) {
        if (std::abs(turn(before(outline, i), outline[i], after(outline, i))) > flat) {
            ++i;
            continue;
        }
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        // A removal changes the turns at the neighbours, so the check starts again. Two points
        // left over have no turn and go as well, which empties the outline.
        i = 0;
    }
}

bool isEar(const Outline& outline, size_t i) {
    const Vec2 a = before(outline, i), b = outline[i], c = after(outline, i);
    return turn(a, b, c) > 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
           });
}

/// Cuts off the ear with the shortest base first, which keeps the triangles compact.
std::vector<Convex> triangles(Outline outline) {
    std::vector<Convex> pieces;
    for (simplify(outline); outline.size() >= 3; simplify(outline)) {
        size_t best = 0;
        float shortest = noLimit;
        for (size_t i = 0; i < outline.size(); ++i) {
            const float base = glm::distance(before(outline, i), after(outline, i));
            if (base < shortest && isEar(outline, i)) {
                best = i;
                shortest = base;
            }
        }
        // No ear is left, as can happen when the outline crosses itself. The pieces so far are
        // dropped, so that an empty result means failure.
        if (shortest == noLimit) return {};
        pieces.push_back({{before(outline, best), outline[best], after(outline, best)}});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return pieces;
}

/// Adds `other` to `piece` if they share an edge and are convex together.
bool absorb(Outline& piece, const Outline& other, size_t maxPoints) {
    for (size_t i = 0; i < piece.size(); ++i) {
        for (size_t j = 0; j < other.size(); ++j) {
            // Two counter-clockwise neighbours run along their shared edge in opposite directions.
            if (piece[i] != after(other, j) || after(piece, i) != other[j]) continue;
            Outline joined;
            // Each loop skips one end of the shared edge, so both ends appear once: two triangles
            // give 3 + 3 - 2 = 4 corners.
            for (size_t k = 1; k < piece.size(); ++k) joined.push_back(piece[(i + k) % piece.size()]);
            for (size_t k = 1; k < other.size(); ++k) joined.push_back(other[(j + k) % other.size()]);
            simplify(joined);
            for (size_t k = 0; k < joined.size(); ++k)
                if (turn(before(joined, k), joined[k], after(joined, k)) < 0) return false;
            if (joined.size() > maxPoints) return false;
            piece = std::move(joined);
            return true;
        }
    }
    return false;
}

}  // namespace

float signedArea(const Outline& outline) {
    float twice = 0;
    // Sums a fan of triangles from the first point: a unit square gives 1 + 1 = 2, halved to 1.
    // Fewer than three points give 0.
    for (size_t i = 1; i + 1 < outline.size(); ++i) twice += turn(outline[0], outline[i], outline[i + 1]);
    return twice / 2;
}

std::vector<Convex> convexPieces(Outline outline, size_t maxPoints) {
    if (signedArea(outline) < 0) std::ranges::reverse(outline);
    std::vector<Convex> pieces = triangles(std::move(outline));
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            if (!absorb(pieces[i].points, pieces[j].points, maxPoints)) continue;
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
            // The grown piece may now fit pieces it refused before, so the search starts again at
            // i + 1.
            j = i;
        }
    }
    return pieces;
}
