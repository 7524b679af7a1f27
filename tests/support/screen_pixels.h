#pragma once
// A frame read back from the screen, addressed like screen points ((0, 0) at the bottom-left).

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <functional>

#include "engine/core/math.h"
#include "engine/ui/ui_rect_transform.h"
#include "render_gl/display.h"

namespace testsupport {

inline engine::Color32 PixelAt(const render_gl::Pixels& pixels, int x, int y) {
    const size_t i = (static_cast<size_t>(pixels.height - 1 - y) * pixels.width + x) * 4;
    return {pixels.rgba[i], pixels.rgba[i + 1], pixels.rgba[i + 2], pixels.rgba[i + 3]};
}

// The pixels inside the box (screen points) for which the test holds.
inline int CountPixels(const render_gl::Pixels& pixels, engine::Rect box,
                       const std::function<bool(engine::Color32)>& test) {
    int count = 0;
    for (int y = std::max(0, static_cast<int>(box.yMin()));
         y < std::min(pixels.height, static_cast<int>(box.yMax())); ++y)
        for (int x = std::max(0, static_cast<int>(box.xMin()));
             x < std::min(pixels.width, static_cast<int>(box.xMax())); ++x)
            if (test(PixelAt(pixels, x, y))) ++count;
    return count;
}

// The pixels of two frames of one size whose red, green or blue differ by more than the tolerance.
inline int DifferingPixels(const render_gl::Pixels& a, const render_gl::Pixels& b,
                           int tolerance = 0) {
    int count = 0;
    for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > tolerance) {
                ++count;
                break;
            }
    return count;
}

// Where a rectangle of an overlay canvas (whose world is the screen's points) lies on the screen.
inline engine::Rect ScreenBox(const engine::RectTransform& rect) {
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

}  // namespace testsupport
