#include "Picture.h"

#include <fmt/format.h>

#include <algorithm>

namespace art {
namespace {

/// Narrower strips would cost more in triangles than they save in pixels.
constexpr int stripWidth = 48;
constexpr int solidStripWidth = 16, leastSolidArea = 8000;
/// How far filtering smears a pixel.
constexpr int smear = 3;

struct Span {
    int top, bottom;

    bool operator==(const Span&) const = default;
};

int continued(int index, int count, bool repeats) {
    return repeats ? (index % count + count) % count : std::clamp(index, 0, count - 1);
}

/// The rows in which anything shows between two columns; `top` is past `bottom` when nothing does.
Span visibleRows(const Picture& picture, int left, int right) {
    Span rows{picture.height, 0};
    for (int y = 0; y < picture.height; ++y)
        for (int x = left - smear; x < right + smear; ++x)
            if (picture.at(x, y).a > 0) {
                rows = {std::min(rows.top, std::max(y - smear, 0)), std::min(y + 1 + smear, picture.height)};
                break;
            }
    return rows;
}

/// The longest run of rows that are opaque between two columns, however they are filtered.
Span opaqueRows(const Picture& picture, int left, int right) {
    Span longest{0, 0};
    // It may reach a row beyond the picture, so that rounding leaves no crack between tiles.
    for (int first = -smear - 1, y = first; y <= picture.height + smear; ++y) {
        for (int x = left - smear; x < right + smear; ++x)
            if (picture.at(x, y).a < 255) first = y + 1;
        if (const Span run{first + smear, y + 1 - smear}; run.bottom - run.top > longest.bottom - longest.top)
            longest = run;
    }
    return longest;
}

}  // namespace

Pixel Picture::at(int x, int y) const {
    return pixels[continued(y, height, tilesY) * width + continued(x, width, tilesX)];
}

std::string Picture::solidRows() const {
    const int strips = std::max(width / solidStripWidth, 1);
    std::vector<int> rows;
    int area = 0;
    for (int strip = 0; strip < strips; ++strip) {
        const Span solid = opaqueRows(*this, strip * width / strips, (strip + 1) * width / strips);
        rows.insert(rows.end(), {solid.top, solid.bottom});
        area += (solid.bottom - solid.top) * width / strips;
    }
    return area < leastSolidArea ? "" : fmt::format("{}", fmt::join(rows, " "));
}

std::string Picture::hull() const {
    const int strips = std::max(width / stripWidth, 1);
    const auto column = [&](int line) { return std::clamp(line, 0, strips) * width / strips; };

    // A line spans the strips on both its sides, so that neighbours share their corners and leave no cracks.
    std::vector<Span> lines;
    for (int line = 0; line <= strips; ++line) lines.push_back(visibleRows(*this, column(line - 1), column(line + 1)));

    std::vector<float> numbers;
    const auto fromBottom = [this](int row) { return 1 - static_cast<float>(row) / height; };
    for (int line = 0; line <= strips; ++line) {
        const Span rows = lines[line];
        if (line > 0 && line < strips && rows == lines[line - 1] && rows == lines[line + 1]) continue;
        numbers.insert(numbers.end(), {static_cast<float>(column(line)) / width,
                                       fromBottom(std::max(rows.top, rows.bottom)), fromBottom(rows.top)});
    }
    return fmt::format("{:.4g}", fmt::join(numbers, " "));
}

}  // namespace art
