/*
 * Builds the ground's picture from textured quads laid on an 8-unit grid. Each plateau is cut into
 * strips that stay within one tile, so texture coordinates follow from the distance to the tile's
 * corner. The body goes in first, then cliff sides, lips and caps, and a lip that ends at a
 * cliff's upper edge is shortened to stay under its cap. Plateaus need at least two points with
 * growing x.
 */
#include "gameplay/GroundMesh.h"

#include "engine/render/SpriteMesh.h"

namespace {

// The measures of docs/pictures.md.
constexpr float pixel = 1.f / 36;
constexpr float tile = 288 * pixel;
constexpr float lipAbove = 16 * pixel, lipBelow = 80 * pixel;
constexpr float capInside = 32 * pixel, capOutside = 16 * pixel;
constexpr float sideInside = 28 * pixel, sideOutside = 4 * pixel;
constexpr float sideFade = 2;

// Rounds down for negative values too: -3 gives -8.
float tileStart(float value) { return std::floor(value / tile) * tile; }

/// The surface from `left` to `right`, which lies within one tile of the body.
struct Strip {
    Vec2 left, right;

    // The middle is used because an end may lie exactly on a grid line, where it could belong to
    // either tile.
    Vec2 tileCorner() const { return {tileStart((left.x + right.x) / 2), tileStart((left.y + right.y) / 2)}; }
};

std::vector<Strip> cutAtTiles(const Ground::Plateau& plateau) {
    std::vector<Strip> strips;
    for (std::size_t i = 1; i < plateau.size(); ++i) {
        const Vec2 a = plateau[i - 1], b = plateau[i];
        const float slope = (b.y - a.y) / (b.x - a.x);
        std::vector<Vec2> cuts{a, b};
        for (float x = tileStart(a.x) + tile; x < b.x; x += tile) cuts.emplace_back(x, a.y + slope * (x - a.x));
        // A level segment never enters this loop, so a division by slope zero does not arise.
        for (float y = tileStart(std::min(a.y, b.y)) + tile; y < std::max(a.y, b.y); y += tile)
            cuts.emplace_back(a.x + (y - a.y) / slope, y);
        std::ranges::sort(cuts, {}, [](Vec2 cut) { return cut.x; });
        // Where the surface passes through a grid corner, two cuts coincide and the empty piece is
        // dropped. From (0,6) to (12,12) the strips run from x 0 to 4, 4 to 8 and 8 to 12.
        for (std::size_t k = 1; k < cuts.size(); ++k)
            if (cuts[k].x > cuts[k - 1].x) strips.push_back({cuts[k - 1], cuts[k]});
    }
    return strips;
}

/// Shortens a lip, whose square corner would show behind the round cap.
void tuckUnderCap(Vec2& end, Vec2 inland) {
    end = lerpClamped(end, inland, capInside / 2 / std::abs(inland.x - end.x));
}

class Builder {
public:
    Builder(SpriteMesh& mesh, const std::string& world)
        : mesh_(mesh),
          body_(Sprite::named(world + "/ground_body")),
          lip_(Sprite::named(world + "/ground_lip")),
          cap_(Sprite::named(world + "/ground_cap")),
          side_(Sprite::named(world + "/ground_side")) {}

    void addBody(const std::vector<Strip>& strips, float bottom) {
        for (auto first = strips.begin(); first != strips.end();) {
            // Neighbours in one tile share the whole tiles below it.
            const Vec2 corner = first->tileCorner();
            const auto last = std::find_if(first, strips.end(), [&](Strip s) { return s.tileCorner() != corner; });
            // Rows climb from bottom in whole tiles, so bottom must lie on the grid to meet
            // corner.y exactly, as -56 does.
            for (float y = bottom; y < corner.y; y += tile)
                fillUnder({{first->left.x, y + tile}, {(last - 1)->right.x, y + tile}}, {corner.x, y});
            // A level strip lying on the tile's lower edge has no height here; the rows below
            // already reach it.
            for (; first != last; ++first)
                if (std::max(first->left.y, first->right.y) > corner.y) fillUnder(*first, corner);
        }
    }

    void addLip(Strip strip) {
        // Strips end at tile edges, so u stays between 0 and 1: one from x 4 to 8 takes 0.5 to 1.
        const float from = (strip.left.x - strip.tileCorner().x) / tile;
        const float to = (strip.right.x - strip.tileCorner().x) / tile;
        const Vec2 up{0, lipAbove}, down{0, -lipBelow};
        mesh_.addQuad(lip_, {strip.left + down, {from, 0}}, {strip.right + down, {to, 0}}, {strip.right + up, {to, 1}},
                      {strip.left + up, {from, 1}});
    }

    /// `facing` is 1 for a cliff that faces right and -1 for one that faces left.
    void addSide(Vec2 edge, float facing, float foot) {
        const float inner = edge.x - facing * sideInside, outer = edge.x + facing * sideOutside;
        // Below the lower ground's lip it fades into the body.
        const float start = foot - lipBelow / 2, end = start - sideFade, endV = 1 - sideFade / tile;
        const Color clear = Color().withAlpha(0);
        mesh_.addQuad(side_, {{inner, end}, {0, endV}, clear}, {{outer, end}, {1, endV}, clear},
                      {{outer, start}, {1, 1}}, {{inner, start}, {0, 1}});
        // The last piece is cut to the height left: with foot 0 and edge 10 the quads run from
        // about -1.11 to 6.89 and on to 9.56, the second using a third of the picture's height.
        for (float y = start; y < edge.y - lipAbove; y += tile) {
            const float top = std::min(y + tile, edge.y - lipAbove), v = (top - y) / tile;
            mesh_.addQuad(side_, {{inner, y}, {0, 0}}, {{outer, y}, {1, 0}}, {{outer, top}, {1, v}},
                          {{inner, top}, {0, v}});
        }
    }

    /// `inland` is the next point of the surface, whose slope the cap follows.
    void addCap(Vec2 edge, Vec2 inland) {
        // Scaled to a horizontal length of 1, so the cap's width is measured along x while its
        // ends follow the slope. Its sign mirrors the picture for a cliff that faces left.
        const Vec2 outward = (edge - inland) / std::abs(edge.x - inland.x);
        const Vec2 inner = edge - outward * capInside, outer = edge + outward * capOutside;
        const Vec2 up{0, lipAbove}, down{0, -lipBelow};
        mesh_.addQuad(cap_, {inner + down, {0, 0}}, {outer + down, {1, 0}}, {outer + up, {1, 1}}, {inner + up, {0, 1}});
    }

private:
    void fillUnder(Strip top, Vec2 tileCorner) {
        const auto corner = [&](Vec2 point) { return SpriteMesh::Corner{point, (point - tileCorner) / tile}; };
        mesh_.addQuad(body_, corner({top.left.x, tileCorner.y}), corner({top.right.x, tileCorner.y}), corner(top.right),
                      corner(top.left));
    }

    SpriteMesh& mesh_;
    Sprite body_, lip_, cap_, side_;
};

}  // namespace

void buildGroundMesh(SpriteMesh& mesh, const std::vector<Ground::Plateau>& plateaus, float bottom,
                     const std::string& world) {
    mesh.clear();
    Builder builder(mesh, world);
    for (const Ground::Plateau& plateau : plateaus) builder.addBody(cutAtTiles(plateau), bottom);
    for (std::size_t i = 1; i < plateaus.size(); ++i) {
        const Vec2 before = plateaus[i - 1].back(), after = plateaus[i].front();
        if (before.y > after.y)
            builder.addSide(before, 1, after.y);
        else
            builder.addSide(after, -1, before.y);
    }
    for (std::size_t i = 0; i < plateaus.size(); ++i) {
        // A copy, since only the lip is shortened; the body keeps its full width.
        Ground::Plateau line = plateaus[i];
        if (i > 0 && plateaus[i - 1].back().y < line.front().y) tuckUnderCap(line.front(), line[1]);
        if (i + 1 < plateaus.size() && plateaus[i + 1].front().y < line.back().y)
            tuckUnderCap(line.back(), line[line.size() - 2]);
        for (const Strip& strip : cutAtTiles(line)) builder.addLip(strip);
    }
    // Caps wait for a loop of their own so that every lip is already in the mesh.
    for (std::size_t i = 1; i < plateaus.size(); ++i) {
        const Ground::Plateau &before = plateaus[i - 1], &after = plateaus[i];
        if (before.back().y > after.front().y)
            builder.addCap(before.back(), before[before.size() - 2]);
        else
            builder.addCap(after.front(), after[1]);
    }
}
