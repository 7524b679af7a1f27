// The consent popup's switch: its look set at once, the blend of its background after a change,
// and the change passed on.

#include "framework/consent/custom_ui_toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "framework/consent/consent_fixture.h"

namespace {

using engine::Color;
using engine::World;
using Lumoworks::Framework::Consent::CustomUIToggle;

// Equal to the 0.05 s delay and a quarter of the 0.2 s blend, so each frame moves the blend on by
// 0.25. Another frame time would break the shares the tests check.
constexpr float kFrame = 0.05f;

class CustomUIToggleTest : public testsupport::EngagementTest {
  protected:
    void SetUp() override {
        EngagementTest::SetUp();
        World::SetVirtualFrameTime(kFrame);
        toggle = testsupport::MakeCustomToggle("Switch", nullptr);
        World::Step();  // starts
    }

    Color Background() const { return toggle->background->color(); }
    engine::SpriteRef Midground() const { return toggle->midground->sprite(); }
    engine::Toggle* EngineToggle() const { return toggle->GetComponent<engine::Toggle>(); }

    // Allows for rounding in blended colours; the two end colours are compared exactly with
    // EXPECT_EQ instead.
    static void ExpectColor(Color actual, Color expected, const char* what) {
        EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
        EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
        EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
        EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
    }

    CustomUIToggle* toggle = nullptr;
};

TEST_F(CustomUIToggleTest, TheDefaultColours) {
    EXPECT_EQ(toggle->onBG, Color(engine::Color32(234, 250, 231, 255)));
    EXPECT_EQ(toggle->offBG, Color(engine::Color32(243, 243, 243, 255)));
}

TEST_F(CustomUIToggleTest, InitializeSetsStateAndLookAtOnceWithoutRaisingAChange) {
    int changes = 0;
    // Listens to both events, the switch's own and the engine toggle's, since Initialize must
    // raise neither.
    toggle->OnValueChanged.Subscribe([&](bool) { ++changes; });
    EngineToggle()->onValueChanged().Subscribe([&](bool) { ++changes; });
    for (bool on : {false, true, false}) {
        toggle->Initialize(on);
        EXPECT_EQ(EngineToggle()->isOn(), on);
        EXPECT_EQ(Midground(), on ? toggle->onSprite : toggle->offSprite);
        EXPECT_EQ(Background(), on ? toggle->onBG : toggle->offBG);
    }
    // Ten frames are 0.5 s, twice the 0.25 s that a delay and a blend would take.
    World::RunFrames(10);
    EXPECT_EQ(Background(), toggle->offBG) << "no blend follows";
    EXPECT_EQ(changes, 0);
}

TEST_F(CustomUIToggleTest, AChangeShowsTheSpriteAtOnceAndBlendsTheBackgroundAfterTheDelay) {
    toggle->Initialize(false);
    std::vector<bool> changes;
    // Filled inside the callback, to show that the new sprite is already set when listeners hear
    // of the change.
    engine::SpriteRef spriteWhenRaised;
    toggle->OnValueChanged.Subscribe([&](bool on) {
        changes.push_back(on);
        spriteWhenRaised = Midground();
    });
    EngineToggle()->SetIsOn(true);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(spriteWhenRaised, toggle->onSprite) << "the animation has started";
    EXPECT_EQ(Background(), toggle->offBG) << "the delay first";

    // Once the 0.05 s delay has passed, frame by frame: the blend at elapsed / 0.2.
    const float changedAt = engine::Time::time();
    // Stops at the first frame whose colour has left the off colour; the 0.2 s limit ends the loop
    // if no blend ever starts. That frame already shows a share of 0.05 / 0.2 = 0.25, which is
    // where the checks below begin.
    while (Background() == toggle->offBG && engine::Time::time() - changedAt < 0.2f)
        World::Step();
    EXPECT_GE(engine::Time::time() - changedAt, 0.05f - 1e-5f);
    EXPECT_LE(engine::Time::time() - changedAt, 0.05f + kFrame + 1e-5f);
    for (float t : {0.25f, 0.5f, 0.75f}) {
        ExpectColor(Background(), Color::Lerp(toggle->offBG, toggle->onBG, t), "blending");
        World::Step();
    }
    World::RunFrames(2);
    EXPECT_EQ(Background(), toggle->onBG) << "exactly the on colour at the end";

    EngineToggle()->SetIsOn(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(Midground(), toggle->offSprite);
    RunSeconds(0.4);
    EXPECT_EQ(Background(), toggle->offBG);
}

TEST_F(CustomUIToggleTest, SetOnBlendsFromTheOffColourEachFrameByItsShare) {
    toggle->Initialize(false);
    toggle->SetOn(0.2f, 0);
    EXPECT_EQ(Midground(), toggle->onSprite);
    // Without a delay the first share is applied in the call itself, so 0.25 is checked before any
    // Step; the next two frames give 0.5 and 0.75.
    for (int frame = 1; frame <= 3; ++frame) {
        ExpectColor(Background(), Color::Lerp(toggle->offBG, toggle->onBG, frame * 0.25f),
                    "blending");
        World::Step();
    }
    World::RunFrames(2);
    EXPECT_EQ(Background(), toggle->onBG);
}

TEST_F(CustomUIToggleTest, ANewChangeStopsTheBlendUnderWay) {
    toggle->Initialize(true);
    toggle->SetOff(0.2f, 0.05f);
    // Three frames are 0.15 s, past the 0.05 s delay but short of the end at 0.25 s, so the blend
    // to off is still running when SetOn arrives. Left alone, it would go on writing its own
    // colours over the new blend.
    World::RunFrames(3);
    toggle->SetOn(0.2f, 0.05f);
    RunSeconds(0.5);
    EXPECT_EQ(Background(), toggle->onBG);
    EXPECT_EQ(Midground(), toggle->onSprite);
}

}  // namespace
