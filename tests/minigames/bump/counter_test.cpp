// The riders-left counter: what the round shows (clamped), the texts, the ring's fill, the punch
// and the burst.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "round_fixture.h"

namespace bumptest {
namespace {

// One call of the setter and the count it must leave. The riders field counts computer riders, and
// the player comes on top, so 10 riders means 11 spawned.
struct ClampCase {
    const char* name;
    int riders;
    int target;
    int value;
    int shown;
};

void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.name;
}

class ClampTest : public RoundTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ClampTest, TheCountShownStaysBetweenTheTargetAndTheRidersSpawned) {
    const ClampCase& c = GetParam();
    Init(MakeLevel(c.riders, c.target));
    // A value of 1 is raised to the target 3, and 15 is cut to the 11 spawned. A value of -1 is
    // dropped rather than clamped, so the count stays at the 11 that Init left. With 2 riders and
    // a target of 5 the target wins, although just 3 riders were spawned.
    handler->SetCharacterCountForSetText(c.value);
    EXPECT_EQ(handler->CharacterCountForSetText(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Clamps, ClampTest,
                         ::testing::Values(ClampCase{"Within", 10, 3, 7, 7},
                                           ClampCase{"AtTheTarget", 10, 3, 3, 3},
                                           ClampCase{"BelowTheTarget", 10, 3, 1, 3},
                                           ClampCase{"AboveTheRidersSpawned", 10, 3, 15, 11},
                                           ClampCase{"NegativeIsIgnored", 10, 3, -1, 11},
                                           ClampCase{"ATargetAboveTheRidersIsKept", 2, 5, 2, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FillCase {
    int total;
    int target;
    float fill;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.target << "/" << c.total;
}

class FillTest : public RoundTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, TheRingFillsToTargetOverTotalInHalfASecond) {
    const FillCase& c = GetParam();
    // The fill is target over total, so 3 of 4 gives 0.75. A total of 0 must give a full ring
    // instead of a division by zero.
    EXPECT_FLOAT_EQ(counter->FillAmountCalculate(c.total, c.target), c.fill);
    // Starting from an empty ring lets the check after 0.25 s prove that the fill has begun to
    // move.
    counter->fillImage->SetFillAmount(0);
    counter->SetCountText(c.total, c.target);
    EXPECT_EQ(counter->totalCountText->text(), std::to_string(c.total));
    EXPECT_EQ(counter->targetCountText->text(), "/" + std::to_string(c.target));
    Run(0.25f);
    EXPECT_NE(counter->fillImage->fillAmount(), 0);
    // This brings the time to 0.55 s, just past the half second the fill takes.
    Run(0.3f);
    EXPECT_FLOAT_EQ(counter->fillImage->fillAmount(), c.fill);
}

INSTANTIATE_TEST_SUITE_P(Fills, FillTest,
                         ::testing::Values(FillCase{11, 3, 3.0f / 11}, FillCase{4, 3, 0.75f},
                                           FillCase{3, 3, 1}, FillCase{0, 3, 1}));

TEST_F(RoundTest, ACountChangePunchesTheTotalAndEndsAtItsSize) {
    engine::Transform* total = counter->totalCountText->transform();
    counter->SetCountText(5, 3);
    Run(0.1f);
    EXPECT_NEAR(total->localScale().x, 1.25f, 0.02f);
    counter->SetCountText(4, 3);  // a new change midway
    // Exactly one shows that the second punch did not take the enlarged size of the first, about
    // 1.25, as its resting size.
    Run(0.25f);
    EXPECT_EQ(total->localScale(), engine::Vector3::one());
    EXPECT_EQ(counter->totalCountText->text(), "4");
}

TEST_F(RoundTest, ACountChangePlaysABurstUnderItsParentForTwoSeconds) {
    // With no prefab set, a change of count must work and spawn nothing.
    counter->SetCountText(5, 3);
    EXPECT_EQ(engine::FindObjectOfType<engine::ParticleSystem>(), nullptr) << "optional";
    counter->countChangeParticlePrefab = engine::MakeTemplate(
        "CountBurst",
        [](engine::GameObject& root) { root.AddComponent<engine::ParticleSystem>(); });
    counter->countChangeParticleParent = counter->transform();
    counter->SetCountText(4, 3);
    auto* burst = engine::FindObjectOfType<engine::ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->transform()->parent(), counter->transform());
    EXPECT_TRUE(burst->isPlaying());
    // The two runs bracket the burst's life: it is still there at 1.9 s and gone at 2.1 s.
    Run(1.9f);
    EXPECT_NE(engine::FindObjectOfType<engine::ParticleSystem>(), nullptr);
    Run(0.2f);
    EXPECT_EQ(engine::FindObjectOfType<engine::ParticleSystem>(), nullptr);
}

}  // namespace
}  // namespace bumptest
