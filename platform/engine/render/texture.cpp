/*
 * Stores the pixels in one array, row after row, and checks coordinates in GetPixel and SetPixel,
 * through which block writes also pass.
 */
#include "engine/render/texture.h"

#include <algorithm>

namespace engine {

// Negative sizes become 0 before they are multiplied, giving an empty texture.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color::clear()) {}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // In a texture 4 wide, (1, 2) is element 2 * 4 + 1 = 9.
    pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight,
                          const std::vector<Color>& colors) {
    for (int row = 0; row < blockHeight; ++row)
        for (int col = 0; col < blockWidth; ++col) {
            size_t i = static_cast<size_t>(row) * blockWidth + col;
            // A list shorter than the block ends the copy; the remaining pixels keep their
            // colours.
            if (i >= colors.size()) return;
            SetPixel(x + col, y + row, colors[i]);
        }
}

}  // namespace engine
