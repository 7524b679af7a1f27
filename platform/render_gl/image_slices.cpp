/*
 * The two axes are solved separately: AxisSpans cuts a side into low border, middle (one stretch
 * or many tiles) and high border, each paired with the part of the sprite it shows. SlicePieces
 * then crosses the two lists, so a plain sliced image has at most nine pieces.
 */
#include "render_gl/image_slices.h"

#include <algorithm>
#include <cmath>

namespace render_gl {

namespace {

// A stretch along one side: rectangle units [from, to] show sprite units [spriteFrom, spriteTo].
struct Span {
    float from, to;
    float spriteFrom, spriteTo;
};

// Scales the two borders down together until they fit the length.
void FitBorders(float length, float& low, float& high) {
    // Borders of 20 and 40 on a length of 30 are halved to 10 and 20; a negative length makes both
    // 0.
    const float both = low + high;
    if (both <= length || both <= 0) return;
    const float k = std::max(length, 0.0f) / both;
    low *= k;
    high *= k;
}

std::vector<Span> AxisSpans(float start, float length, float spriteSize, float low, float high,
                            bool tiled) {
    std::vector<Span> spans;
    const float size = std::max(spriteSize, 0.0f);
    // Fitted twice: to the sprite for what is sampled, then to the rectangle for what is drawn. A
    // small rectangle thus shows the whole border, shrunk.
    FitBorders(size, low, high);
    float drawnLow = low, drawnHigh = high;
    FitBorders(length, drawnLow, drawnHigh);
    // A sprite of 100 with borders of 20 on a side from 0 to 200 gives 0 to 20 showing -50 to -30,
    // 20 to 180 showing -30 to 30, and 180 to 200 showing 30 to 50.
    const float s0 = -size * 0.5f;
    const float end = start + length;
    if (drawnLow > 0) spans.push_back({start, start + drawnLow, s0, s0 + low});
    const float from = start + drawnLow, to = end - drawnHigh;
    const float spriteFrom = s0 + low, spriteTo = s0 + size - high;
    const float middle = spriteTo - spriteFrom;
    if (to > from) {
        if (!tiled || middle <= 0) {
            spans.push_back({from, to, spriteFrom, spriteTo});
        } else {
            const float range = to - from;
            // A rounding error past a whole number of tiles makes no sliver of one more.
            const int count = static_cast<int>(std::clamp(
                std::ceil(range / middle - 1e-4f), 1.0f, static_cast<float>(kMaxTilesPerSide)));
            // At the cap the range is shared out evenly, so the tiles still reach the far border.
            const float tile = count == kMaxTilesPerSide ? range / count : middle;
            for (int i = 0; i < count; ++i) {
                const float a = from + static_cast<float>(i) * tile;
                const float b = i + 1 == count ? to : a + tile;
                // A range of 160 with a middle of 60 takes three tiles; the last is 40 long and
                // shows only the first two thirds of the middle.
                spans.push_back({a, b, spriteFrom, spriteFrom + middle * (b - a) / tile});
            }
        }
    }
    if (drawnHigh > 0) spans.push_back({end - drawnHigh, end, spriteTo, spriteTo + high});
    return spans;
}

}  // namespace

std::vector<SpritePiece> SlicePieces(const engine::Rect& rect, const engine::Sprite& sprite,
                                     bool tiled) {
    const engine::Vector4 b = sprite.border;
    const std::vector<Span> xs = AxisSpans(rect.x, rect.width, sprite.size.x, b.x, b.z, tiled);
    const std::vector<Span> ys = AxisSpans(rect.y, rect.height, sprite.size.y, b.y, b.w, tiled);
    std::vector<SpritePiece> pieces;
    pieces.reserve(xs.size() * ys.size());
    for (const Span& y : ys)
        for (const Span& x : xs)
            pieces.push_back({{x.from, y.from, x.to - x.from, y.to - y.from},
                              {x.spriteFrom, y.spriteFrom, x.spriteTo - x.spriteFrom,
                               y.spriteTo - y.spriteFrom}});
    return pieces;
}

}  // namespace render_gl
