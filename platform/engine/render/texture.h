#pragma once
// An image in memory: width by height pixels, row 0 at the bottom.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture2D {
  public:
    Texture2D(int width, int height);

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }

    // Out-of-range reads give clear; out-of-range writes are ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Every pixel, row by row from the bottom.
    const std::vector<Color>& GetPixels() const { return pixels_; }
    // A block of blockWidth by blockHeight pixels with its lower-left corner at (x, y); the
    // part outside the texture is dropped.
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    // Marks the pixels as changed, for whatever draws the texture.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

  private:
    int width_;
    int height_;
    std::vector<Color> pixels_;
    uint64_t version_ = 0;
};
using Texture2DRef = std::shared_ptr<Texture2D>;

}  // namespace engine
