/*
 * Checks how two plain-coloured textures are laid into a larger one, with the first above the
 * second and the narrower one centred. One colour per input means that a pixel read back tells
 * which texture it came from. The two overlap by one row, where second must win, and what neither
 * covers must be clear.
 */
#include "framework/texture_extensions.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Texture2D;

Texture2D Filled(int w, int h, Color c) {
    Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel(x, y, c);
    return t;
}

TEST(TextureExtensionsTest, NarrowerFirstIsCentredAboveAndSecondWinsTheSharedRow) {
    Texture2D first = Filled(2, 3, Color::red());
    Texture2D second = Filled(5, 2, Color::blue());
    Texture2D combined(5, 4);
    Lumoworks::Framework::TextureExtensions::CombineTextures(combined, first, second);

    // first at x = (5 - 2) / 2 = 1, y = 2 - 1 = 1; second fills rows 0 and 1.
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(combined.GetPixel(x, 0), Color::blue());
        EXPECT_EQ(combined.GetPixel(x, 1), Color::blue()) << "the overlap goes to second";
    }
    for (int y = 2; y < 4; ++y) {
        EXPECT_EQ(combined.GetPixel(0, y), Color::clear());
        EXPECT_EQ(combined.GetPixel(1, y), Color::red());
        EXPECT_EQ(combined.GetPixel(2, y), Color::red());
        EXPECT_EQ(combined.GetPixel(3, y), Color::clear());
    }
    // The combined texture's version must read exactly 1 after this single call, however many
    // pixels the call filled.
    EXPECT_EQ(combined.version(), 1u);
}

TEST(TextureExtensionsTest, NarrowerSecondIsCentredBelow) {
    Texture2D first = Filled(4, 1, Color::green());
    Texture2D second = Filled(1, 1, Color::white());
    Texture2D combined(4, 2);
    Lumoworks::Framework::TextureExtensions::CombineTextures(combined, first, second);
    // Second's height is 1, so first sits on row 0 too and second overwrites one pixel of it.
    EXPECT_EQ(combined.GetPixel(0, 0), Color::green());
    // The start column is (4 - 1) / 2 = 1, with the half dropped by whole-number division, so the
    // single pixel lands left of the middle.
    EXPECT_EQ(combined.GetPixel(1, 0), Color::white());
    EXPECT_EQ(combined.GetPixel(2, 0), Color::green());
    EXPECT_EQ(combined.GetPixel(0, 1), Color::clear());
}

}  // namespace
