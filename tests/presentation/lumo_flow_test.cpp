#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "haptics/haptics.h"
#include "pool/pool.h"
#include "presentation/lumo_flow_handler.h"
#include "presentation/lumo_flow_piece.h"
#include "support/world_fixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::World;
using Lumoworks::LumoFlow::DistortedMovementSettings;
using Lumoworks::LumoFlow::LumoFlowHandler;
using Lumoworks::LumoFlow::LumoFlowPiece;
using Lumoworks::LumoFlow::TwoStepMovementSettings;

// Canvas positions come out of float arithmetic: equal to a hundredth.
::testing::AssertionResult Near(Vector2 a, Vector2 b) {
    if ((a - b).magnitude() < 1e-2f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

RectTransform* Rect(GameObject* object) {
    return static_cast<RectTransform*>(object->transform());
}

// Relative to the parent. Pieces hang directly under the canvas, so this is their position from
// its centre in canvas units.
Vector2 LocalXY(const engine::Component* c) {
    auto p = c->transform()->localPosition();
    return {p.x, p.y};
}

// An overlay canvas with a flow handler on a counter at its centre and the counter's icon at
// (300, 800) in canvas units.
class LumoFlowTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Random::InitState(7);
        haptics::Haptics::SetActive(true);
        // The record is shared by the whole process, so it is emptied here for the test that
        // counts impacts.
        haptics::Haptics::ClearRecord();
        pieceTemplate = engine::MakeUITemplate(
            "TestPiece", [](GameObject& root) { root.AddComponent<LumoFlowPiece>(); });
        canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        // Left at its default place, the canvas centre, so the icon's offset from the counter is
        // also its position on the canvas.
        auto* counter = GameObject::CreateWith<RectTransform>("Counter", canvasObject->transform());
        handler = counter->AddComponent<LumoFlowHandler>();
        handler->lumoFlowPiece = pieceTemplate;
        icon = Rect(GameObject::CreateWith<RectTransform>("Icon", counter->transform()));
        icon->SetAnchoredPosition({300, 800});
    }

    // The pieces in flight (active ones), their values largest first.
    std::vector<LumoFlowPiece*> Pieces() const {
        return canvasObject->GetComponentsInChildren<LumoFlowPiece>();
    }
    std::vector<double> Values() const {
        std::vector<double> values;
        for (auto* p : Pieces())
            values.push_back(p->lumoValue);
        // Sorting through reverse iterators leaves the vector in descending order, so -12 comes
        // before -13. The order in which the pieces were spawned is not kept.
        std::sort(values.rbegin(), values.rend());
        return values;
    }

    // Goes round the handler: the caller must still call Init, set the callback and start a
    // movement.
    LumoFlowPiece* SpawnPiece(Vector2 at) {
        GameObject* object = pool::Pool::Spawn(pieceTemplate, canvasObject->transform());
        object->transform()->SetLocalPosition({at.x, at.y, 0});
        return object->GetComponent<LumoFlowPiece>();
    }

    engine::TemplateRef pieceTemplate;
    GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    LumoFlowHandler* handler = nullptr;
    RectTransform* icon = nullptr;
};

TEST(LumoFlowPieceCount, AnyValueFliesAsAtLeastOneAndAtMostTheCap) {
    struct Case {
        double total, perPoint;
        uint32_t cap, pieces;
    };
    // The quotient is cut down to a whole number, so 25 at 10 gives 2 and 19.9 gives 1, and
    // anything below one is raised to 1. A cap of 0 overrides that minimum, a value per piece of 0
    // gives the full cap, and NaN gives 1.
    const Case cases[] = {
        {25, 10, 50, 2},           {5, 10, 50, 1}, {1000, 10, 50, 50},
        {1000, 100, 50, 10},       {0, 10, 50, 1}, {-40, 10, 50, 1},
        {19.9, 10, 50, 1},         {10, 10, 0, 0}, {10, 0, 50, 50},
        {10, std::nan(""), 50, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LumoFlowHandler::VariableLumoAmount(c.total, c.perPoint, c.cap), c.pieces)
            << c.total << " at " << c.perPoint << " a piece, at most " << c.cap;
}

TEST_F(LumoFlowTest, TheValueIsSplitInWholeUnitsTheFirstPiecesCarryingTheRest) {
    struct Case {
        const char* what;
        double total;
        uint32_t pieces;  // 0: by value, 10 a piece, at most 50
        std::vector<double> values;
    };
    // 25 over two pieces is 12 each with 1 left over, hence 13 and 12; 10 over three is 4, 3, 3.
    // The large total exceeds what 32 bits can hold, and the negative one must still add up to
    // -25.
    const std::vector<Case> cases = {
        {"25 at 10 a piece", 25, 0, {13, 12}},
        {"5 at 10 a piece", 5, 0, {5}},
        {"1000 at 10 a piece, capped", 1000, 0, std::vector<double>(50, 20)},
        {"an override of 3 for 10", 10, 3, {4, 3, 3}},
        {"past 32 bits", 5000000001.0, 2, {2500000001.0, 2500000000.0}},
        {"a spend", -25, 2, {-12, -13}},
    };
    for (const Case& c : cases) {
        if (c.pieces == 0)
            handler->SpawnLumoFlow(c.total, 10.0, 50, Vector2{0, 0}, icon, nullptr);
        else
            handler->SpawnLumoFlow(c.total, c.pieces, Vector2{0, 0}, icon, nullptr);
        EXPECT_EQ(Values(), c.values) << c.what;
        // Clears the canvas so that Values() sees just the next case's pieces. No frame has run,
        // so none of them has landed.
        pool::Pool::DespawnAll();
    }
}

TEST_F(LumoFlowTest, PiecesFlyToTheTargetAndTheLastArrivalCompletesBeforeItsValueIsRaised) {
    std::vector<std::string> events;
    handler->OnLumoReach.Subscribe(
        [&](double v) { events.push_back("reach " + std::to_string(static_cast<int>(v))); });
    handler->SpawnLumoFlow(25, 10.0, 50, Vector2{-150, -380}, icon,
                           [&] { events.push_back("complete"); });
    auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    for (auto* p : pieces) {
        EXPECT_TRUE(Near(LocalXY(p), Vector2(-150, -380)));
        EXPECT_TRUE(Near(p->moveTarget, Vector2(300, 800)));
        EXPECT_EQ(p->transform()->localScale(), engine::Vector3::zero()) << "waiting";
    }
    // With two pieces, a gap of 0.25 means their starts are spread over half a second.
    EXPECT_FLOAT_EQ(
        pieces[1]->distortedMovementSettings.Delay - pieces[0]->distortedMovementSettings.Delay,
        0.25f)
        << "time / amount apart";
    EXPECT_FLOAT_EQ(pieces[0]->distortedMovementSettings.Speed, 2000);

    ASSERT_TRUE(World::RunUntil([&] { return events.size() == 3; }, 600));
    // The completion comes before the last value, so a callback that reads the total at that point
    // still finds 13 of the 25.
    EXPECT_EQ(events, (std::vector<std::string>{"reach 13", "complete", "reach 12"}));
    // Going back to the pool is not immediate on arrival, so a few more frames are run before
    // looking.
    World::RunFrames(30);
    EXPECT_TRUE(Pieces().empty()) << "every piece went back to the pool";
    // Looks at the returned pieces through the pointers taken in flight. Scale one and an empty
    // callback mean the next spawn inherits nothing from this flight.
    for (auto* p : pieces) {
        EXPECT_FALSE(pool::Pool::IsSpawned(p->gameObject()));
        EXPECT_LE((LocalXY(p) - Vector2(300, 800)).magnitude(), 3.0f) << "it reached the target";
        EXPECT_EQ(p->transform()->localScale(), engine::Vector3::one());
        EXPECT_FALSE(p->OnLumoReach);
    }
    // Two pieces with two impacts each.
    EXPECT_EQ(haptics::Haptics::played().size(), 4u) << "a soft impact at start and arrival";
}

TEST_F(LumoFlowTest, TheFlowCompletesWhenNoPieceCanFly) {
    struct Case {
        const char* what;
        engine::TemplateRef piece;
        uint32_t cap;
        int errors;
    };
    auto bare = engine::MakeUITemplate("Bare", [](GameObject&) {});
    // With a cap of 0 nothing is to fly, so there is no error and no value arrives. A missing
    // template is reported once for the flow, a template without the component once for each of
    // the two pieces, and in both cases the whole 25 still counts.
    const Case cases[] = {
        {"no pieces at all", pieceTemplate, 0, 0},
        {"no template", nullptr, 50, 1},
        {"a template without a piece", bare, 50, 2},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        handler->lumoFlowPiece = c.piece;
        double reached = 0;
        int completions = 0;
        auto token = handler->OnLumoReach.Subscribe([&](double v) { reached += v; });
        handler->SpawnLumoFlow(25, 10.0, c.cap, Vector2{0, 0}, icon, [&] { ++completions; });
        EXPECT_EQ(completions, 1) << c.what << ": at once";
        EXPECT_EQ(reached, c.cap ? 25 : 0) << c.what << ": pieces that could not fly count";
        EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), c.errors) << c.what;
        EXPECT_TRUE(Pieces().empty()) << c.what;
        // Gives a late second completion the chance to show itself.
        World::RunFrames(5);
        EXPECT_EQ(completions, 1) << c.what;
        // The handler outlives this round of the loop, while the callback refers to the local
        // total, so it must be removed before that goes out of scope.
        handler->OnLumoReach.Unsubscribe(token);
    }
}

TEST_F(LumoFlowTest, CanvasPositionsAreMeasuredFromTheCanvasCentreInCanvasUnits) {
    EXPECT_TRUE(Near(handler->TransformToScreenPosition(icon), Vector2(300, 800)));
    // Positions are in canvas units, so doubling the scale must leave the icon at (300, 800).
    canvas->SetScaleFactor(2);
    World::Step();
    EXPECT_TRUE(Near(handler->TransformToScreenPosition(icon), Vector2(300, 800)));
    EXPECT_TRUE(Near(handler->TransformToScreenPosition(handler->transform()), Vector2(0, 0)));

    engine::LogCapture log;
    EXPECT_TRUE(Near(handler->TransformToScreenPosition(nullptr), Vector2(0, 0)));
    EXPECT_TRUE(log.Contains("no transform to place"));
}

TEST_F(LumoFlowTest, AFastPieceLandsOnItsTargetInsteadOfOvershooting) {
    LumoFlowPiece* piece = SpawnPiece({0, 0});
    DistortedMovementSettings settings;
    settings.Speed = 1e6f;
    // Without distortion the path is a straight line along x, so x alone shows whether the target
    // was passed.
    settings.DistortionMagnitude = 0;
    double reached = 0;
    piece->Init({500, 0}, 7, settings);
    piece->OnLumoReach = [&](double v) { reached = v; };
    piece->DistortedMovement();
    float furthest = 0;
    World::RunUntil(
        [&] {
            // Sampled at every check and not just at the end, so an overshoot corrected a frame
            // later would still be caught.
            furthest = std::max(furthest, LocalXY(piece).x);
            return reached != 0;
        },
        10);
    EXPECT_EQ(reached, 7);
    EXPECT_TRUE(Near(LocalXY(piece), Vector2(500, 0)));
    EXPECT_LE(furthest, 500.0f);
}

TEST_F(LumoFlowTest, APieceThatCannotArriveIsSnappedHomeAfterTheTimeOut) {
    LumoFlowPiece* piece = SpawnPiece({0, 0});
    DistortedMovementSettings settings;
    settings.DistortionDirection = {-1, 0};  // pushes away harder than it pulls
    settings.DistortionMagnitude = 3;
    settings.DistortionFadeTime = 0;  // never fades
    bool reached = false;
    piece->Init({500, 0}, 1, settings);
    piece->OnLumoReach = [&](double) { reached = true; };
    piece->DistortedMovement();
    // Stops ten frames short of the limit, with the piece still in flight and driven to the left
    // of its start. The next wait of up to 20 frames spans the limit.
    World::RunFrames(LumoFlowPiece::kMaxFlightFrames - 10);
    EXPECT_FALSE(reached);
    EXPECT_LT(LocalXY(piece).x, 0);
    EXPECT_TRUE(World::RunUntil([&] { return reached; }, 20));
    // The time-out puts the piece exactly on its target and raises its value, so a flow waiting
    // for it can still finish.
    EXPECT_TRUE(Near(LocalXY(piece), Vector2(500, 0)));
}

TEST_F(LumoFlowTest, TheDistortionFadesOverItsTimeOnlyWhenLongerThanATenthOfASecond) {
    struct Case {
        float fadeTime;
        float afterFade;
    };
    // A fade time of 0.1 sits exactly on the threshold and does not fade, so its magnitude stays
    // at 2, while 0.5 brings it down to 0.
    for (const Case& c : {Case{0.5f, 0.0f}, Case{0.1f, 2.0f}}) {
        LumoFlowPiece* piece = SpawnPiece({0, 0});
        DistortedMovementSettings settings;
        settings.DistortionMagnitude = 2;
        settings.DistortionFadeTime = c.fadeTime;
        settings.Speed = 10;  // stays in flight throughout
        piece->Init({5000, 0}, 1, settings);
        piece->DistortedMovement();
        // Sixteen frames are about 0.27 seconds, just over half of the longer fade, so the
        // distortion must be partly but not wholly gone. The 30 frames that follow take it past
        // the end.
        World::RunFrames(16);
        float midway = piece->distortedMovementSettings.DistortionMagnitude;
        if (c.fadeTime > 0.1f) {
            EXPECT_GT(midway, 0.5f);
            EXPECT_LT(midway, 1.8f);
        }
        World::RunFrames(30);
        EXPECT_FLOAT_EQ(piece->distortedMovementSettings.DistortionMagnitude, c.afterFade)
            << c.fadeTime;
        // The piece is still far from its target, so it has to be sent back by hand.
        pool::Pool::Despawn(piece->gameObject());
    }
}

TEST_F(LumoFlowTest, APieceWaitsItsDelayAtScaleZeroThenGrows) {
    LumoFlowPiece* piece = SpawnPiece({0, 0});
    DistortedMovementSettings settings;
    settings.Delay = 0.5f;
    piece->Init({800, 0}, 1, settings);
    piece->DistortedMovement();
    // The delay of half a second is 30 frames: at 25 the piece is still waiting, and at 40 it has
    // grown to full size and set off.
    World::RunFrames(25);
    EXPECT_EQ(piece->transform()->localScale(), engine::Vector3::zero());
    EXPECT_TRUE(Near(LocalXY(piece), Vector2(0, 0)));
    World::RunFrames(15);
    EXPECT_EQ(piece->transform()->localScale(), engine::Vector3::one());
    EXPECT_GT(LocalXY(piece).x, 0);
}

TEST_F(LumoFlowTest, TheTwoStepFlightSpreadsThenMovesToTheTargetAndReturnsToThePool) {
    LumoFlowPiece* piece = SpawnPiece({0, 0});
    TwoStepMovementSettings settings;
    settings.SpreadTime = 0.2f;
    settings.MoveTime = 0.3f;
    // Equal limits leave no random range for the spread speed.
    settings.SpreadMinSpeed = settings.SpreadMaxSpeed = 50;
    // Straight up, while the target lies to the right and below, so any sideways movement would
    // show that the second step had begun too early.
    settings.SpreadDirection = {0, 2};
    double reached = 0;
    piece->Init({200, -100}, 9, settings);
    piece->OnLumoReach = [&](double v) { reached = v; };
    piece->TwoStepMovement();
    // Six frames are a tenth of a second, half of the spread time.
    World::RunFrames(6);
    EXPECT_NEAR(LocalXY(piece).x, 0, 1e-3) << "the spread goes its own way first";
    EXPECT_GT(LocalXY(piece).y, 10);
    // Both steps take half a second together, about 30 frames, so 40 more after the first six
    // leave some slack.
    EXPECT_TRUE(World::RunUntil([&] { return reached != 0; }, 40));
    EXPECT_EQ(reached, 9);
    EXPECT_TRUE(Near(LocalXY(piece), Vector2(200, -100)));
    World::RunFrames(15);
    EXPECT_FALSE(pool::Pool::IsSpawned(piece->gameObject()));
}

}  // namespace
