/*
 * Samples the easing functions at chosen points and checks their end values, direction, range and
 * symmetry. One table lists the curves with a flag for those that only ever rise; the tests on end
 * values and on rising curves loop over it, while the others carry their own short lists. Each
 * check only calls tween::Evaluate, so no world or fixture is involved and the tests don't depend
 * on each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween/ease.h"

namespace {

using tween::Ease;

struct Curve {
    Ease ease;
    const char* name;
    // False for curves that leave [0, 1] and also for the bounces, which stay inside but dip on
    // their way.
    bool monotone;
};

// Built once, on the first call. A new ease needs a row here, or the tests that loop over the
// table pass without looking at it.
const std::vector<Curve>& AllCurves() {
    static const std::vector<Curve> curves = {
        {Ease::Linear, "Linear", true},
        {Ease::InSine, "InSine", true},
        {Ease::OutSine, "OutSine", true},
        {Ease::InOutSine, "InOutSine", true},
        {Ease::InQuad, "InQuad", true},
        {Ease::OutQuad, "OutQuad", true},
        {Ease::InOutQuad, "InOutQuad", true},
        {Ease::InCubic, "InCubic", true},
        {Ease::OutCubic, "OutCubic", true},
        {Ease::InOutCubic, "InOutCubic", true},
        {Ease::InQuart, "InQuart", true},
        {Ease::OutQuart, "OutQuart", true},
        {Ease::InOutQuart, "InOutQuart", true},
        {Ease::InQuint, "InQuint", true},
        {Ease::OutQuint, "OutQuint", true},
        {Ease::InOutQuint, "InOutQuint", true},
        {Ease::InExpo, "InExpo", true},
        {Ease::OutExpo, "OutExpo", true},
        {Ease::InOutExpo, "InOutExpo", true},
        {Ease::InCirc, "InCirc", true},
        {Ease::OutCirc, "OutCirc", true},
        {Ease::InOutCirc, "InOutCirc", true},
        {Ease::InElastic, "InElastic", false},
        {Ease::OutElastic, "OutElastic", false},
        {Ease::InOutElastic, "InOutElastic", false},
        {Ease::InBack, "InBack", false},
        {Ease::OutBack, "OutBack", false},
        {Ease::InOutBack, "InOutBack", false},
        {Ease::InBounce, "InBounce", false},
        {Ease::OutBounce, "OutBounce", false},
        {Ease::InOutBounce, "InOutBounce", false},
    };
    return curves;
}

TEST(EaseCurves, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const Curve& c : AllCurves()) {
        SCOPED_TRACE(c.name);
        // Compared exactly, without a tolerance, so a tween begins and lands precisely on its end
        // values. That isn't a given: 2^(10(t - 1)), which yields the 0.03125 expected of InExpo
        // at 0.5, would still be about 0.001 at 0.
        EXPECT_EQ(tween::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(tween::Evaluate(c.ease, 1.0f), 1.0f);
        // Progress outside [0, 1] is clamped.
        EXPECT_EQ(tween::Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(tween::Evaluate(c.ease, 2.0f), 1.0f);
    }
}

TEST(EaseCurves, MonotoneCurvesNeverGoBackAndStayInRange) {
    for (const Curve& c : AllCurves()) {
        if (!c.monotone) continue;
        SCOPED_TRACE(c.name);
        float last = 0.0f;
        for (int i = 1; i <= 1000; ++i) {
            float v = tween::Evaluate(c.ease, static_cast<float>(i) / 1000.0f);
            // Each sample is compared with the one before it, starting from 0. The small allowance
            // is for float rounding between neighbouring points.
            EXPECT_GE(v, last - 1e-6f) << "at " << i;
            EXPECT_LE(v, 1.0f + 1e-6f);
            last = v;
        }
    }
}

// Each point lies where the curve is clearly outside the range. For OutBounce, 0.36 is just before
// the first touch at 1/2.75, where the value is about 0.98; by 0.5 it has dropped to 0.765625.
TEST(EaseCurves, CurvesThatLeaveTheRangeDoSoWhereExpected) {
    // Back pulls back below 0 first (in) or overshoots past 1 (out); elastic rings past both.
    EXPECT_LT(tween::Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(tween::Evaluate(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(tween::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
    EXPECT_LT(tween::Evaluate(Ease::InElastic, 0.9f), 0.0f);
    // Bounce stays in [0, 1] but dips between its bounces.
    EXPECT_GT(tween::Evaluate(Ease::OutBounce, 0.36f), tween::Evaluate(Ease::OutBounce, 0.5f));
    for (int i = 0; i <= 100; ++i) {
        float v = tween::Evaluate(Ease::OutBounce, i / 100.0f);
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f + 1e-6f);
    }
}

TEST(EaseCurves, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // At 0.5 the power curves give powers of one half, from 0.5^2 = 0.25 for InQuad to 0.5^5 =
    // 0.03125 for InQuint, and the out form is one minus that, as 1 - 0.25 = 0.75. InOutQuad is
    // sampled at 0.25, since the in-out curves listed at 0.5 all give 0.5 there and don't show
    // their shape.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},    {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},   {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.5f, 0.1339746f},  {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InOutBack, 0.5f, 0.5f},     {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},  {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const Case& c : cases) {
        // These cases have no name, so the trace shows the number of the enum value and the time.
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
        EXPECT_NEAR(tween::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

// Turning an in curve by half a turn about the middle gives its out curve: in(t) = 1 - out(1 - t).
// For quad at 0.3 that is 0.09 = 1 - 0.91. A change to just one curve of a pair breaks this.
TEST(EaseCurves, InAndOutMirrorEachOther) {
    const std::pair<Ease, Ease> pairs[] = {
        {Ease::InSine, Ease::OutSine},       {Ease::InQuad, Ease::OutQuad},
        {Ease::InCubic, Ease::OutCubic},     {Ease::InQuart, Ease::OutQuart},
        {Ease::InQuint, Ease::OutQuint},     {Ease::InExpo, Ease::OutExpo},
        {Ease::InCirc, Ease::OutCirc},       {Ease::InBack, Ease::OutBack},
        {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce},
    };
    for (auto [in, out] : pairs) {
        SCOPED_TRACE(static_cast<int>(in));
        // The times lie evenly around 0.5, so both halves of each curve are compared.
        for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
            EXPECT_NEAR(tween::Evaluate(in, t), 1.0f - tween::Evaluate(out, 1.0f - t), 1e-5f);
    }
}

}  // namespace
