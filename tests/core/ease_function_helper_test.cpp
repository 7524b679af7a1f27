/*
 * Checks the easing functions, mostly through one table that pairs each curve on 0..1 with its
 * start/end form. Loops over that table test end points, middle values, continuity, monotonicity
 * and scaling, so a curve added there gets all of these checks. Separate tests cover what differs
 * between curves: clamping, the bounce segments, exact elastic ends, angles, vectors and the
 * decaying punch.
 */
#include "core/ease_function_helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

namespace Ease = Lumoworks::Utilities::EaseFunctionHelper;

// One curve with its expected values. The name is used only to label failures.
struct EaseCase {
    const char* name;
    float (*curve)(float);
    // Takes start, end and t, in that order.
    float (*ranged)(float, float, float);
    // Not 0 for every curve: the exponential ones start at 2^-10 or 2^-11 and stop short of 1 by
    // the same amount.
    float at0;
    float atHalf;
    float at1;
    // False for curves that overshoot or bounce, which the rising check then skips.
    bool monotone;
};

// The table is built on the first call and shared afterwards. Each function name is overloaded;
// the type of the field it initialises selects the one-argument or the three-argument form.
const std::vector<EaseCase>& Cases() {
    static const std::vector<EaseCase> cases = {
        {"Linear", &Ease::Linear, &Ease::Linear, 0, 0.5f, 1, true},
        {"Slerp", &Ease::Slerp, &Ease::Slerp, 0, 0.5f, 1, true},
        {"Spring", &Ease::Spring, &Ease::Spring, 0, 1.0510158f, 1, false},
        {"EaseInQuad", &Ease::EaseInQuad, &Ease::EaseInQuad, 0, 0.25f, 1, true},
        {"EaseOutQuad", &Ease::EaseOutQuad, &Ease::EaseOutQuad, 0, 0.75f, 1, true},
        {"EaseInOutQuad", &Ease::EaseInOutQuad, &Ease::EaseInOutQuad, 0, 0.5f, 1, true},
        {"EaseInCubic", &Ease::EaseInCubic, &Ease::EaseInCubic, 0, 0.125f, 1, true},
        {"EaseOutCubic", &Ease::EaseOutCubic, &Ease::EaseOutCubic, 0, 0.875f, 1, true},
        {"EaseInOutCubic", &Ease::EaseInOutCubic, &Ease::EaseInOutCubic, 0, 0.5f, 1, true},
        {"EaseInQuart", &Ease::EaseInQuart, &Ease::EaseInQuart, 0, 0.0625f, 1, true},
        {"EaseOutQuart", &Ease::EaseOutQuart, &Ease::EaseOutQuart, 0, 0.9375f, 1, true},
        {"EaseInOutQuart", &Ease::EaseInOutQuart, &Ease::EaseInOutQuart, 0, 0.5f, 1, true},
        {"EaseInQuint", &Ease::EaseInQuint, &Ease::EaseInQuint, 0, 0.03125f, 1, true},
        {"EaseOutQuint", &Ease::EaseOutQuint, &Ease::EaseOutQuint, 0, 0.96875f, 1, true},
        {"EaseInOutQuint", &Ease::EaseInOutQuint, &Ease::EaseInOutQuint, 0, 0.5f, 1, true},
        {"EaseInSine", &Ease::EaseInSine, &Ease::EaseInSine, 0, 0.29289322f, 1, true},
        {"EaseOutSine", &Ease::EaseOutSine, &Ease::EaseOutSine, 0, 0.70710678f, 1, true},
        {"EaseInOutSine", &Ease::EaseInOutSine, &Ease::EaseInOutSine, 0, 0.5f, 1, true},
        {"EaseInExpo", &Ease::EaseInExpo, &Ease::EaseInExpo, 0.0009765625f, 0.03125f, 1, true},
        {"EaseOutExpo", &Ease::EaseOutExpo, &Ease::EaseOutExpo, 0, 0.96875f, 0.9990234f, true},
        {"EaseInOutExpo", &Ease::EaseInOutExpo, &Ease::EaseInOutExpo, 0.00048828125f, 0.5f,
         0.99951172f, true},
        {"EaseInCirc", &Ease::EaseInCirc, &Ease::EaseInCirc, 0, 0.13397460f, 1, true},
        {"EaseOutCirc", &Ease::EaseOutCirc, &Ease::EaseOutCirc, 0, 0.86602540f, 1, true},
        {"EaseInOutCirc", &Ease::EaseInOutCirc, &Ease::EaseInOutCirc, 0, 0.5f, 1, true},
        {"EaseInBounce", &Ease::EaseInBounce, &Ease::EaseInBounce, 0, 0.234375f, 1, false},
        {"EaseOutBounce", &Ease::EaseOutBounce, &Ease::EaseOutBounce, 0, 0.765625f, 1, false},
        {"EaseInOutBounce", &Ease::EaseInOutBounce, &Ease::EaseInOutBounce, 0, 0.5f, 1, false},
        {"EaseInBack", &Ease::EaseInBack, &Ease::EaseInBack, 0, -0.0876975f, 1, false},
        {"EaseOutBack", &Ease::EaseOutBack, &Ease::EaseOutBack, 0, 1.0876975f, 1, false},
        {"EaseInOutBack", &Ease::EaseInOutBack, &Ease::EaseInOutBack, 0, 0.5f, 1, false},
        {"EaseInElastic", &Ease::EaseInElastic, &Ease::EaseInElastic, 0, -0.015625f, 1, false},
        {"EaseOutElastic", &Ease::EaseOutElastic, &Ease::EaseOutElastic, 0, 1.015625f, 1, false},
        {"EaseInOutElastic", &Ease::EaseInOutElastic, &Ease::EaseInOutElastic, 0, 0.5f, 1, false},
    };
    return cases;
}

TEST(EaseFunctionHelper, CurvesHaveTheirEndPointsAndMidValues) {
    for (const EaseCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve(0.0f), c.at0, 1e-6f);
        EXPECT_NEAR(c.curve(0.5f), c.atHalf, 1e-6f);
        EXPECT_NEAR(c.curve(1.0f), c.at1, 1e-6f);
    }
}

TEST(EaseFunctionHelper, CurvesAreContinuousAtTheirEndPoints) {
    for (const EaseCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // The tolerance has to be this wide for the circular curves, which are vertical at one
        // end: EaseOutCirc(1e-6) is about sqrt(2e-6) = 0.0014.
        EXPECT_NEAR(c.curve(1e-6f), c.at0, 2e-3f);
        EXPECT_NEAR(c.curve(1.0f - 1e-6f), c.at1, 2e-3f);
    }
}

TEST(EaseFunctionHelper, MonotoneCurvesNeverFall) {
    for (const EaseCase& c : Cases()) {
        if (!c.monotone) continue;
        SCOPED_TRACE(c.name);
        float previous = c.curve(0.0f);
        for (int i = 1; i <= 1000; ++i) {
            float value = c.curve(i / 1000.0f);
            // The small allowance is for float rounding between neighbouring samples, not for a
            // real dip.
            ASSERT_GE(value, previous - 1e-6f) << "at t = " << i / 1000.0f;
            previous = value;
        }
    }
}

// A falling range that crosses zero reveals a form that mixes up start and end or ignores the
// sign. With EaseInQuad at 0.5 the result is 2 - 8 * 0.25 = 0. The ends are less than 180 apart,
// so Slerp does not wrap here and fits the same formula.
TEST(EaseFunctionHelper, RangedFormScalesTheCurve) {
    for (const EaseCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        for (float t : {0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.0f}) {
            EXPECT_NEAR(c.ranged(2.0f, -6.0f, t), 2.0f - 8.0f * c.curve(t), 1e-5f) << "t = " << t;
        }
    }
}

// Outside 0..1 the other sampled curves simply follow their formula: EaseInQuad(2) is 2 * 2 = 4,
// EaseOutQuad(-1) is 1 - 2 * 2 = -3 and EaseInExpo(2) is 2^10 = 1024. Callers that need a bounded
// result must limit t themselves.
TEST(EaseFunctionHelper, OnlyLinearAndSpringClampTheirInput) {
    EXPECT_FLOAT_EQ(Ease::Linear(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Ease::Linear(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Ease::Linear(10.0f, 20.0f, 3.0f), 20.0f);
    EXPECT_FLOAT_EQ(Ease::Spring(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Ease::Spring(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Ease::EaseInQuad(2.0f), 4.0f);
    EXPECT_FLOAT_EQ(Ease::EaseOutQuad(-1.0f), -3.0f);
    EXPECT_FLOAT_EQ(Ease::EaseInCubic(0.0f, 10.0f, -1.0f), -10.0f);
    EXPECT_FLOAT_EQ(Ease::EaseInExpo(2.0f), 1024.0f);
    EXPECT_FLOAT_EQ(Ease::Slerp(1.7f), 1.7f);
}

// At t = 0 the ranged form is already 2 * 2^-10 past its start, so returning the start exactly
// would fail.
TEST(EaseFunctionHelper, ExpoHasNoSpecialCaseAtZero) {
    EXPECT_EQ(Ease::EaseInExpo(0.0f), std::exp2(-10.0f));
    EXPECT_FLOAT_EQ(Ease::EaseInExpo(5.0f, 7.0f, 0.0f), 5.0f + 2.0f / 1024.0f);
}

// The curve is made of parabolas that meet at the value 1. At 1 / 2.75 the first gives 7.5625 /
// 2.75^2 = 1, and the next segment has to begin at the same height.
TEST(EaseFunctionHelper, BounceMeetsItsGroundAtEverySegmentBoundary) {
    EXPECT_EQ(Ease::EaseOutBounce(0.0f), 0.0f);
    EXPECT_NEAR(Ease::EaseOutBounce(1.0f), 1.0f, 1e-6f);
    for (double boundary : {1.0 / 2.75, 2.0 / 2.75, 2.5 / 2.75}) {
        // The nearest floats on either side are sampled, because the boundary itself may round
        // into either segment.
        float below = std::nextafter(static_cast<float>(boundary), 0.0f);
        float above = std::nextafter(static_cast<float>(boundary), 1.0f);
        SCOPED_TRACE(boundary);
        EXPECT_NEAR(Ease::EaseOutBounce(below), 1.0f, 1e-5f);
        EXPECT_NEAR(Ease::EaseOutBounce(above), 1.0f, 1e-5f);
    }
    for (int i = 0; i <= 1000; ++i) {
        float value = Ease::EaseOutBounce(i / 1000.0f);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f + 1e-6f);
    }
}

TEST(EaseFunctionHelper, ElasticRangedFormsReturnStartAndEndExactly) {
    // 3 + (1e-8 - 3) rounds to 0 in 32 bits, so only an exact end point gives 1e-8 back.
    const float start = 3.0f;
    const float end = 1e-8f;
    // The casts are needed because auto cannot pick one overload from a function's name.
    for (auto ease : {static_cast<float (*)(float, float, float)>(&Ease::EaseInElastic),
                      static_cast<float (*)(float, float, float)>(&Ease::EaseOutElastic),
                      static_cast<float (*)(float, float, float)>(&Ease::EaseInOutElastic)}) {
        EXPECT_EQ(ease(start, end, 0.0f), start);
        EXPECT_EQ(ease(start, end, 1.0f), end);
    }
}

// Results may leave 0..360 so that the motion stays continuous. From 350 to 10 the difference of
// -340 becomes +20, giving 360 at the half and 370 at the end, not 10. An exact half turn from 0
// to 180 goes upwards.
TEST(EaseFunctionHelper, SlerpTakesTheShorterWayWithoutWrapping) {
    struct Case {
        float start, end, value, expected;
    };
    for (const Case& c : std::vector<Case>{
             {350, 10, 0.5f, 360},
             {350, 10, 1.0f, 370},
             {10, 350, 0.5f, 0},
             {10, 350, 1.0f, -10},
             {170, -170, 0.5f, 180},
             {0, 90, 0.5f, 45},
             {0, 180, 0.5f, 90},
             {90, 0, 0.25f, 67.5f},
         }) {
        EXPECT_FLOAT_EQ(Ease::Slerp(c.start, c.end, c.value), c.expected)
            << c.start << " -> " << c.end << " at " << c.value;
    }
}

// The scalar form is the reference for each axis. The axes have different ranges, and z falls
// while x and y rise, so swapped components show up.
TEST(EaseFunctionHelper, VectorFormsEaseEachComponent) {
    const engine::Vector3 start(1, -2, 3);
    const engine::Vector3 end(5, 4, -3);
    using Scalar = float (*)(float, float, float);
    using Vector = engine::Vector3 (*)(engine::Vector3, engine::Vector3, float);
    struct Case {
        Scalar scalar;
        Vector vector;
    };
    for (const Case& c :
         {Case{&Ease::EaseInSine, &Ease::EaseInSine}, Case{&Ease::EaseOutSine, &Ease::EaseOutSine},
          Case{&Ease::EaseOutCirc, &Ease::EaseOutCirc}}) {
        for (float t : {0.0f, 0.3f, 1.0f}) {
            engine::Vector3 v = c.vector(start, end, t);
            EXPECT_FLOAT_EQ(v.x, c.scalar(start.x, end.x, t));
            EXPECT_FLOAT_EQ(v.y, c.scalar(start.y, end.y, t));
            EXPECT_FLOAT_EQ(v.z, c.scalar(start.z, end.z, t));
        }
    }
}

TEST(EaseFunctionHelper, PunchSwingsAroundZeroAndDecays) {
    EXPECT_EQ(Ease::Punch(3.0f, 0.0f), 0.0f);
    // The decay alone leaves a factor of 2^-10 at the end, so an exact 0 means the end point is
    // treated specially.
    EXPECT_EQ(Ease::Punch(3.0f, 1.0f), 0.0f);
    EXPECT_NEAR(Ease::Punch(1.0f, 0.5f), -0.0270633f, 1e-6f);
    EXPECT_NEAR(Ease::Punch(4.0f, 0.5f), 4.0f * -0.0270633f, 1e-6f);
    // The swing has a period of 0.3, so 0.075 is a quarter of it, where the sine is 1 and only the
    // decay 2^(-10 * 0.075) = 2^-0.75 remains.
    EXPECT_NEAR(Ease::Punch(2.0f, 0.075f), 2.0f * std::exp2(-0.75f), 1e-5f);
    for (int i = 1; i < 1000; ++i) {
        float t = i / 1000.0f;
        // The amplitude times 2^(-10t) bounds the swing on both sides of zero.
        ASSERT_LE(std::fabs(Ease::Punch(2.0f, t)), 2.0f * std::exp2(-10.0f * t) + 1e-6f);
    }
}

}  // namespace
