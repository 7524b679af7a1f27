// The doll's light cycle: shrinking green periods and red holds, the turrets armed only while red
// light holds, the green time the runners read, and the bar with its caption.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_image.h"
#include "round_fixture.h"

namespace rlgltest {
namespace {

using engine::Time;

// Records the doll's light cycle frame by frame and checks its timing, turrets, bar, caption and
// overlay against each other. Record steps the world and takes a sample after every frame, Spans
// cuts the samples into stretches in which a condition holds, and At picks the sample nearest to a
// time. The two long tests find the green and red stretches first and place their checks relative
// to those edges. The shorter tests step the round until the light changes, or set values on the
// doll and the bar directly.
struct Sample {
    float time;
    float remaining;
    bool red;
    bool armed;
    float fill;
    bool redCaption;
    bool greenCaption;
    float dollAngle;  // from its rest pose
    bool overlay;
};

struct Span {
    float from, to;  // times of the first and last frame
    float peak;      // the largest green time left seen
    // Both ends are frames in which the condition held, so one frame is added: a stretch of a
    // single sample lasts one frame, not zero.
    float length() const { return to - from + kFrame; }
};

// Runs of consecutive samples for which the condition holds.
template <class Pred>
std::vector<Span> Spans(const std::vector<Sample>& samples, Pred holds) {
    std::vector<Span> spans;
    bool in = false;
    for (const Sample& s : samples) {
        if (holds(s)) {
            // The peak starts at 0 and takes in this same sample two lines below. A stretch still
            // open at the last sample is kept, although it may be cut short.
            if (!in) spans.push_back({s.time, s.time, 0});
            spans.back().to = s.time;
            spans.back().peak = std::max(spans.back().peak, s.remaining);
            in = true;
        } else {
            in = false;
        }
    }
    return spans;
}

class RadarTest : public RoundTest {
  protected:
    // Plays the round for that long, sampling the doll after every frame.
    std::vector<Sample> Record(float seconds) {
        std::vector<Sample> samples;
        // The count is rounded down, so a recording can end up to a frame early.
        const int frames = static_cast<int>(seconds / kFrame);
        for (int i = 0; i < frames; ++i) {
            engine::World::Step();
            samples.push_back(Sample{Time::time(), radar->RemainingTimeForRunTheRadar(),
                                     radar->redLightActive, weapons->shootActive,
                                     bar->fillImage->fillAmount(), bar->redLightText->activeSelf(),
                                     bar->greenLightText->activeSelf(),
                                     engine::Quaternion::Angle(radar->skin->localRotation(),
                                                               engine::Quaternion::identity()),
                                     radar->radarGroundSkin->gameObject()->activeSelf()});
        }
        return samples;
    }
    // The sample nearest to the time.
    static const Sample& At(const std::vector<Sample>& samples, float time) {
        // Expects at least one sample. When two are equally near, the earlier one is kept.
        size_t best = 0;
        for (size_t i = 0; i < samples.size(); ++i)
            if (std::abs(samples[i].time - time) < std::abs(samples[best].time - time)) best = i;
        return samples[best];
    }
};

TEST_F(RadarTest, GreenPeriodsAndRedHoldsShrinkToTheirFloors) {
    Init(MakeLevel(0));
    Start();
    const float started = Time::time();
    // Counted from the start, the fifth red hold ends at about 30 s, so 33 s contain the five
    // green periods and five holds listed below in full.
    auto samples = Record(33);

    auto greens = Spans(samples, [](const Sample& s) { return s.remaining > 0; });
    auto reds = Spans(samples, [](const Sample& s) { return s.red; });
    const std::vector<float> greenDurations{5, 4, 3, 2, 2};
    // The asset starts red light at 3 s, yet the first hold lasts 2.5 s, because the reduction of
    // 0.5 is already taken off before it. Green light begins with its full 5 s and loses 1 s from
    // the second period on. The floors are 1 s and 2 s.
    const std::vector<float> redDurations{2.5f, 2, 1.5f, 1, 1};
    ASSERT_GE(greens.size(), greenDurations.size());
    ASSERT_GE(reds.size(), redDurations.size());
    // An edge is only seen at the next frame, and a length depends on two edges, hence the room of
    // two and a half frames.
    const float tolerance = 2.5f * kFrame;
    EXPECT_NEAR(greens[0].from - started, 1.5f, tolerance) << "0.5 s turn to rest, 1 s wait";
    for (size_t i = 0; i < greenDurations.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(greens[i].peak, greenDurations[i], tolerance) << "the countdown's start";
        EXPECT_NEAR(greens[i].length(), greenDurations[i], tolerance);
        EXPECT_NEAR(reds[i].length(), redDurations[i], tolerance);
        EXPECT_NEAR(reds[i].from - greens[i].to, 0.5f, tolerance) << "the turn to look";
        // The recording may end before another green period begins, so the turn back is measured
        // only where one follows.
        if (i + 1 < greens.size())
            EXPECT_NEAR(greens[i + 1].from - reds[i].to, 0.5f, tolerance) << "the turn back";
    }
    for (const Sample& s : samples) {
        ASSERT_EQ(s.armed, s.red) << "armed only while red light holds, at " << s.time;
        ASSERT_FALSE(s.red && s.remaining > 0) << s.time;
    }
    EXPECT_EQ(radar->radarActivationTimeSetting->timeInterval.startGreenLightDuration, 5)
        << "the asset is never changed";
    EXPECT_EQ(radar->radarActivationTimeSetting->timeInterval.startRedLightDuration, 3);
    ASSERT_NE(radar->currentTimeInterval, nullptr);
    // The doll counts down in an interval of its own, which has reached the floors by now, while
    // the asset still has 5 and 3.
    EXPECT_EQ(radar->currentTimeInterval->startGreenLightDuration, 2);
    EXPECT_EQ(radar->currentTimeInterval->startRedLightDuration, 1);
}

TEST_F(RadarTest, TheBarFillsThroughGreenAndTheCaptionAndDollFollowTheLight) {
    Init(MakeLevel(0));
    Start();
    // Thirteen seconds cover the first green and red and about 3 s of the second green period,
    // which begins near 10 s.
    auto samples = Record(13);
    auto greens = Spans(samples, [](const Sample& s) { return s.remaining > 0; });
    auto reds = Spans(samples, [](const Sample& s) { return s.red; });
    ASSERT_GE(greens.size(), 2u);
    ASSERT_GE(reds.size(), 1u);
    const float greenStart = greens[0].from;
    const float greenEnd = greens[0].to;
    const float redStart = reds[0].from;
    const float redEnd = reds[0].to;

    // Half a second before the first green period falls into the wait of 1 s that precedes it.
    const Sample& before = At(samples, greenStart - 0.5f);
    EXPECT_EQ(before.remaining, 0) << "no green time before the first countdown";
    EXPECT_EQ(before.fill, 0);
    // Halfway through the first green period: 2.5 of 5 s give a fill of 0.5.
    const Sample& mid = At(samples, greenStart + 2.5f);
    EXPECT_NEAR(mid.fill, 0.5f, 0.02f) << "linear over the green period";
    EXPECT_NEAR(mid.remaining, 2.5f, 3 * kFrame);
    EXPECT_TRUE(mid.greenCaption);
    EXPECT_FALSE(mid.redCaption);
    EXPECT_NEAR(mid.dollAngle, 0, 0.5f);
    EXPECT_FALSE(mid.overlay);

    // The turn takes 0.5 s, so 0.35 s after green the doll is still turning. Bar, caption and
    // overlay show red already, but red light does not hold yet.
    const Sample& turning = At(samples, greenEnd + 0.35f);
    EXPECT_EQ(turning.remaining, 0);
    EXPECT_EQ(turning.fill, 1);
    EXPECT_TRUE(turning.redCaption) << "turned to red as the bar filled";
    EXPECT_FALSE(turning.greenCaption);
    EXPECT_TRUE(turning.overlay) << "shown as the doll turns";
    EXPECT_FALSE(turning.red) << "safe while the doll turns";

    const Sample& holding = At(samples, redStart + 0.5f);
    EXPECT_NEAR(holding.dollAngle, 180, 0.5f);
    EXPECT_EQ(holding.fill, 1);
    EXPECT_TRUE(holding.redCaption);
    EXPECT_TRUE(holding.overlay);

    const Sample& back = At(samples, redEnd + 0.1f);
    EXPECT_FALSE(back.red);
    EXPECT_EQ(back.fill, 0) << "empties at once when the doll turns back";
    // Both looks, at 0.1 s and 0.4 s, fall into the turn back of 0.5 s. The bar is empty by the
    // first, the caption is green by the second.
    const Sample& flipped = At(samples, redEnd + 0.4f);
    EXPECT_TRUE(flipped.greenCaption);
    EXPECT_FALSE(flipped.redCaption);

    const Sample& next = At(samples, greens[1].from + 1);
    EXPECT_NEAR(next.dollAngle, 0, 0.5f) << "back at rest";
    EXPECT_FALSE(next.overlay) << "faded out and hidden";
    EXPECT_NEAR(next.fill, 1.0f / 4, 0.02f) << "a second of the 4 s period";
    EXPECT_NEAR(bar->textParent->localRotation().eulerAngles().x, 0, 0.5f)
        << "the caption flips back upright";
}

TEST_F(RadarTest, TheAnimatorBoolsFollowTheLight) {
    Init(MakeLevel(0));
    Start();
    ASSERT_TRUE(RunUntil([&] { return radar->redLightActive; }, 10));
    EXPECT_TRUE(radar->anim->GetBool("RedLight"));
    EXPECT_FALSE(radar->anim->GetBool("GreenLight"));
    ASSERT_TRUE(RunUntil([&] { return !radar->redLightActive; }, 10));
    EXPECT_FALSE(radar->anim->GetBool("RedLight"));
    EXPECT_TRUE(radar->anim->GetBool("GreenLight"));
}

TEST_F(RadarTest, TheCycleStandsStillWhileTimeStands) {
    Init(MakeLevel(0));
    Start();
    // Green light has been on for about 1.5 s here, with some 3.5 s left. A value above 0 is
    // needed to see that it stands still.
    Run(3);
    const float left = radar->RemainingTimeForRunTheRadar();
    ASSERT_GT(left, 0);
    Time::SetTimeScale(0);
    // Ten seconds are longer than the green time left, so a cycle that ignored the time scale
    // would have reached red light.
    Run(10);
    EXPECT_EQ(radar->RemainingTimeForRunTheRadar(), left);
    EXPECT_FALSE(radar->redLightActive);
    Time::SetTimeScale(1);
    Run(1);
    EXPECT_NEAR(radar->RemainingTimeForRunTheRadar(), left - 1, 2 * kFrame);
}

TEST_F(RadarTest, TheGreenTimeLeftIsClampedToAMinute) {
    struct Case {
        float set, expected;
    };
    // Values inside the range pass unchanged, 60 itself included; 75 is cut to 60 and -1 is raised
    // to 0.
    for (const Case& c : {Case{75, 60}, Case{-1, 0}, Case{12.5f, 12.5f}, Case{60, 60}}) {
        radar->SetRemainingTimeForRunTheRadar(c.set);
        EXPECT_EQ(radar->RemainingTimeForRunTheRadar(), c.expected) << c.set;
    }
}

TEST_F(RadarTest, TheBarsValueIsClampedToItsMax) {
    struct Case {
        float max, set, expected, end;
    };
    // The end value is the share of the maximum: 5 of 10 gives 0.5, and 11 is first cut to 10 and
    // gives 1. A maximum of 0 or below gives 0 for both, so there is no division by zero.
    for (const Case& c : {Case{10, 5, 5, 0.5f}, Case{10, 11, 10, 1}, Case{10, -1, 0, 0},
                          Case{0, 3, 0, 0}, Case{-2, 3, 0, 0}}) {
        // The maximum is set first because the value is clamped against it.
        bar->maxScrollBarValue = c.max;
        bar->SetCurrentScrollBarValue(c.set);
        EXPECT_EQ(bar->CurrentScrollBarValue(), c.expected) << c.max << " " << c.set;
        EXPECT_EQ(bar->ScrollBarEndValueCalculate(), c.end) << c.max << " " << c.set;
    }
}

TEST_F(RadarTest, WithoutATimingAssetTheDollStaysIdle) {
    radar->radarActivationTimeSetting = nullptr;
    Init(MakeLevel(0));
    Start();
    // With a timing asset, 12 s would take the doll through its first green period and red hold,
    // so zeros here mean that the cycle never began.
    Run(12);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "has no activation time setting"), 1);
    EXPECT_EQ(radar->RemainingTimeForRunTheRadar(), 0);
    EXPECT_FALSE(radar->redLightActive);
    EXPECT_FALSE(weapons->shootActive);
}

TEST_F(RadarTest, AGroundOverlayWithoutAMaterialIsLeftAlone) {
    radar->radarGroundSkin->SetSharedMaterials({});
    Init(MakeLevel(0));
    Start();
    ASSERT_TRUE(RunUntil([&] { return radar->redLightActive; }, 10));
    // The green time is 0 during red light and both turns. A positive value therefore shows that
    // the doll got through the hold and the turn back without its overlay material.
    ASSERT_TRUE(RunUntil([&] { return radar->RemainingTimeForRunTheRadar() > 0; }, 10))
        << "the cycle goes on";
}

}  // namespace
}  // namespace rlgltest
