/*
 * Checks building, converting and blending of HSV colours, where hue, saturation, value and alpha
 * each run from 0 to 1. One table of RGB and HSV pairs drives both directions of the conversion,
 * so a new row is tested each way. Blending is judged with a distance on the hue circle, because 0
 * and 1 are the same hue and rounding may land on either side.
 */
#include "core/color_hsv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Color;
using Lumoworks::Utilities::ColorHSV;

// Distance on the hue circle, where 0 and 1 are the same red.
float HueDistance(float a, float b) {
    // For 0.95 and 0.05 the plain gap is 0.9, so the way through red, 0.1, is returned. Both hues
    // must lie in 0..1, or 1 - d can turn negative.
    float d = std::fabs(a - b);
    return std::min(d, 1.0f - d);
}

void ExpectHsv(const ColorHSV& c, float h, float s, float v, float a) {
    EXPECT_NEAR(c.h, h, 1e-5f);
    EXPECT_NEAR(c.s, s, 1e-5f);
    EXPECT_NEAR(c.v, v, 1e-5f);
    EXPECT_NEAR(c.a, a, 1e-5f);
}

void ExpectColor(Color c, Color expected) {
    EXPECT_NEAR(c.r, expected.r, 1e-5f);
    EXPECT_NEAR(c.g, expected.g, 1e-5f);
    EXPECT_NEAR(c.b, expected.b, 1e-5f);
    EXPECT_NEAR(c.a, expected.a, 1e-5f);
}

TEST(ColorHSV, FloatConstructorsClampEachComponent) {
    ExpectHsv(ColorHSV(0.25f, 0.5f, 0.75f, 0.1f), 0.25f, 0.5f, 0.75f, 0.1f);
    ExpectHsv(ColorHSV(1.5f, -0.2f, 0.5f, 2.0f), 1.0f, 0.0f, 0.5f, 1.0f);
    ExpectHsv(ColorHSV(-3.0f, 0.4f, 9.0f), 0.0f, 0.4f, 1.0f, 1.0f);
}

// 51 / 255 gives 0.2 and 102 / 255 gives 0.4; 300 and -5 end at the limits instead of wrapping.
TEST(ColorHSV, IntegerConstructorsDivideBy255AndClamp) {
    ExpectHsv(ColorHSV(255, 51, 0, 102), 1.0f, 0.2f, 0.0f, 0.4f);
    ExpectHsv(ColorHSV(300, -5, 255), 1.0f, 0.0f, 1.0f, 1.0f);
    ExpectHsv(ColorHSV(0, 0, 0, 0), 0.0f, 0.0f, 0.0f, 0.0f);
}

struct ConversionCase {
    const char* name;
    Color rgb;
    float h, s, v;
};

const std::vector<ConversionCase> kConversions = {
    {"red", Color(1, 0, 0), 0.0f, 1, 1},
    {"yellow", Color(1, 1, 0), 1.0f / 6, 1, 1},
    {"green", Color(0, 1, 0), 1.0f / 3, 1, 1},
    {"cyan", Color(0, 1, 1), 0.5f, 1, 1},
    {"blue", Color(0, 0, 1), 2.0f / 3, 1, 1},
    {"magenta", Color(1, 0, 1), 5.0f / 6, 1, 1},
    {"rose", Color(1, 0, 0.5f), 11.0f / 12, 1, 1},
    {"steel", Color(0.2f, 0.4f, 0.6f), 7.0f / 12, 2.0f / 3, 0.6f},
    {"dark orange", Color(0.5f, 0.25f, 0.0f), 1.0f / 12, 1, 0.5f},
    {"white", Color(1, 1, 1), 0, 0, 1},
    {"gray", Color(0.5f, 0.5f, 0.5f), 0, 0, 0.5f},
    {"black", Color(0, 0, 0), 0, 0, 0},
};

TEST(ColorHSV, ConvertsFromColorByHexcone) {
    for (const ConversionCase& c : kConversions) {
        SCOPED_TRACE(c.name);
        Color rgb = c.rgb;
        // An alpha strictly between 0 and 1 shows that it is carried over, not reset to a limit.
        rgb.a = 0.3f;
        ExpectHsv(ColorHSV(rgb), c.h, c.s, c.v, 0.3f);
    }
}

TEST(ColorHSV, ConvertsBackToTheSameColor) {
    for (const ConversionCase& c : kConversions) {
        SCOPED_TRACE(c.name);
        Color rgb = c.rgb;
        rgb.a = 0.7f;
        // The first check is a full round trip; the second starts from the table's HSV values, so
        // two conversion errors that cancel out cannot hide.
        ExpectColor(ColorHSV(rgb).ToColor(), rgb);
        ExpectColor(static_cast<Color>(ColorHSV(c.h, c.s, c.v, 0.7f)), rgb);
    }
}

// The constructors keep a hue of exactly 1, which lies just past the last sixth of the circle, so
// the conversion has to treat it like 0.
TEST(ColorHSV, HueOneIsRed) {
    ExpectColor(ColorHSV(1.0f, 1.0f, 1.0f).ToColor(), Color::red());
}

TEST(ColorHSV, LerpGoesTheShorterWayRoundTheHueCircle) {
    struct Case {
        float h1, h2, t, expected;
    };
    for (const Case& c : std::vector<Case>{
             {0.9f, 0.1f, 0.5f, 0.0f},  // through red, not through cyan
             {0.1f, 0.9f, 0.5f, 0.0f},  // the same the other way
             {0.1f, 0.9f, 0.25f, 0.05f},
             {0.9f, 0.1f, 0.75f, 0.05f},
             {0.2f, 0.4f, 0.5f, 0.3f},   // direct
             {0.6f, 0.3f, 0.5f, 0.45f},  // direct, falling
             {0.0f, 0.5f, 0.5f, 0.25f},  // a tie goes the direct way
             {0.75f, 0.25f, 0.5f, 0.5f},
             {0.9f, 0.1f, -1.0f, 0.9f},  // t clamped
             {0.9f, 0.1f, 2.0f, 0.1f},
         }) {
        ColorHSV result =
            ColorHSV::Lerp(ColorHSV(c.h1, 1.0f, 1.0f), ColorHSV(c.h2, 1.0f, 1.0f), c.t);
        EXPECT_LT(HueDistance(result.h, c.expected), 1e-5f)
            << c.h1 << " -> " << c.h2 << " at " << c.t << " gave " << result.h;
        // HueDistance accepts 1 as equal to 0, so the half-open range of the result needs its own
        // checks.
        EXPECT_GE(result.h, 0.0f);
        EXPECT_LT(result.h, 1.0f);
    }
}

// Alphas of 0 and 0.2 still give 1: alpha is not blended.
TEST(ColorHSV, LerpMixesSaturationAndValueAndIsOpaque) {
    ColorHSV result =
        ColorHSV::Lerp(ColorHSV(0.9f, 0.2f, 1.0f, 0.0f), ColorHSV(0.1f, 0.6f, 0.5f, 0.2f), 0.5f);
    EXPECT_LT(HueDistance(result.h, 0.0f), 1e-5f);
    EXPECT_NEAR(result.s, 0.4f, 1e-6f);
    EXPECT_NEAR(result.v, 0.75f, 1e-6f);
    EXPECT_EQ(result.a, 1.0f);
}

TEST(ColorHSV, LerpOfColorsConvertsThemFirst) {
    // Red (hue 0) to blue (hue 2/3) passes through magenta, not green.
    ColorHSV middle = ColorHSV::Lerp(Color(1, 0, 0, 0), Color(0, 0, 1, 0), 0.5f);
    // The shorter way from 0 to 2/3 is -1/3; half of it is -1/6, which wraps to 5/6.
    ExpectHsv(middle, 5.0f / 6, 1, 1, 1);
    ExpectColor(middle.ToColor(), Color(1, 0, 1, 1));
}

}  // namespace

namespace {

TEST(ColorHSVNonNumberTest, ANonNumberComponentCountsAsZero) {
    // NaN fails every comparison, so an ordinary clamp would let it through into the result.
    Lumoworks::Utilities::ColorHSV hsv(engine::Color(std::nanf(""), 0.5f, 0.5f, 1));
    engine::Color back = hsv.ToColor();
    EXPECT_FALSE(std::isnan(back.r));
    Lumoworks::Utilities::ColorHSV direct(std::nanf(""), 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(direct.h, 0.0f);
    EXPECT_EQ(direct.ToColor(), engine::Color(1, 0, 0, 1));
}

}  // namespace
