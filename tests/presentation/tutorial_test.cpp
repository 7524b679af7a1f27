/*
 * Runs the hand and text tutorials frame by frame against virtual time and checks where they
 * appear, how they loop and how they go away. Templates are built in code and handed to a
 * TutorialService, whose Create makes a hidden copy; Appear fades or pops it in, and Disappear
 * fades it out and destroys it. Many expectations are sums of phase lengths counted from Appear,
 * so changing one default duration shifts several tests. Those that predict random positions share
 * the engine's global generator and must seed it at the right moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/fastlane_repositioner.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_text.h"
#include "presentation/eight_slide_hand_tutorial.h"
#include "presentation/panel_service.h"
#include "presentation/slide_hand_tutorial.h"
#include "presentation/tap_and_hold_hand_tutorial.h"
#include "presentation/tap_hand_tutorial.h"
#include "presentation/text_tutorial.h"
#include "presentation/tutorial_service.h"
#include "support/world_fixture.h"
#include "tween/tweens.h"

namespace {

using namespace Lumoworks::TutorialSystem;
using engine::Vector2;
using Lumoworks::PanelSystem::PanelService;
using Lumoworks::PanelSystem::PanelTemplate;

// Has to match the service's error text exactly, as the test of a missing template counts log
// entries by it.
constexpr const char* kMissingTemplate =
    "Hand tutorial prefab can not be found on handTutorialPrefabs List. Please add prefab to list "
    "on TutorialService!";

::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 0.01f) {
    // Each axis is compared on its own and the limit itself counts as near, so a point off by 0.01
    // in both x and y still passes by default.
    if (std::abs(actual.x - expected.x) <= tolerance &&
        std::abs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                         << expected.x << ", " << expected.y << ")";
}

engine::SpriteRef MakeSprite(std::string name, Vector2 size, Vector2 pivot) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    sprite->size = size;
    sprite->pivot = pivot;
    return sprite;
}

// The cast is unchecked, so the component must sit on an object made with a RectTransform, as
// those from Child are.
engine::RectTransform* Rect(engine::Component* c) {
    return static_cast<engine::RectTransform*>(c->transform());
}

engine::GameObject* Child(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
}

// Optional parts of a template. Tests switch one off to see how a tutorial copes without it.
struct Parts {
    bool shadow = true;
    bool bubble = true;
};

// A tutorial as a designer builds it: a faded-out group, a hand and its shadow in a container,
// and a bubble with a label.
template <class T>
engine::TemplateRef TutorialTemplate(const std::string& name, Parts parts = {}) {
    // The parts are captured by value, so the builder does not depend on this call's argument
    // staying alive.
    return engine::MakeUITemplate(name, [parts](engine::GameObject& root) {
        root.AddComponent<engine::CanvasGroup>()->SetAlpha(0);
        T* tutorial = root.AddComponent<T>();
        // The text tutorial gets no hand, so its handContainer stays null, and code that handles
        // every kind has to check for that.
        if constexpr (!std::is_same_v<T, TextTutorial>) {
            auto* container = Child("HandContainer", root.transform());
            tutorial->handContainer = static_cast<engine::RectTransform*>(container->transform());
            auto* hand = Child("Hand", container->transform())->AddComponent<engine::Image>();
            // The hand and the shadow differ in both size and pivot, so the fitting test can tell
            // whose values ended up where.
            hand->SetSprite(MakeSprite("hand", {80, 120}, {0.25f, 0.75f}));
            tutorial->handImage = hand;
            if (parts.shadow) {
                auto* shadow =
                    Child("Shadow", container->transform())->AddComponent<engine::Image>();
                shadow->SetSprite(MakeSprite("shadow", {90, 130}, {0.5f, 0.5f}));
                tutorial->shadowImage = shadow;
            }
        }
        // The branch is discarded at compile time for other types, so only this type needs a
        // circleImage member.
        if constexpr (std::is_same_v<T, TapAndHoldHandTutorial>)
            tutorial->circleImage =
                Child("Circle", root.transform())->AddComponent<engine::Image>();
        if constexpr (std::is_same_v<T, EightSlideHandTutorial>)
            Child("Motion", root.transform())->AddComponent<engine::Animator>();
        if (parts.bubble) {
            auto* bubble = Child("Bubble", root.transform())->AddComponent<engine::Image>();
            tutorial->textArea = bubble;
            tutorial->textMesh = Child("Label", bubble->transform())->AddComponent<engine::Text>();
        }
    });
}

// Sets up two canvases, one holding the panel service and one holding the tutorial service, so
// tests can tell which of them a tutorial was put under.
class TutorialTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto* panels = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        panels->AddComponent<engine::Canvas>();
        panelService = panels->AddComponent<PanelService>();

        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Tutorials");
        tutorialCanvas = go->AddComponent<engine::Canvas>();
        service = go->AddComponent<TutorialService>();
        // The order matters: Create takes the first template that fits the requested type, so
        // asking for the base type yields "Tap".
        service->handTutorialPrefabs = {
            PanelTemplate::Of<TapHandTutorial>(TutorialTemplate<TapHandTutorial>("Tap")),
            PanelTemplate::Of<TapAndHoldHandTutorial>(
                TutorialTemplate<TapAndHoldHandTutorial>("TapAndHold")),
            PanelTemplate::Of<SlideHandTutorial>(TutorialTemplate<SlideHandTutorial>("Slide")),
            PanelTemplate::Of<EightSlideHandTutorial>(
                TutorialTemplate<EightSlideHandTutorial>("Eight")),
            PanelTemplate::Of<TextTutorial>(TutorialTemplate<TextTutorial>("Text")),
        };
    }

    // Game seconds until the condition holds.
    static float SecondsUntil(const std::function<bool()>& condition, int maxFrames = 2000) {
        // The wait is also bounded by a number of frames, so the returned time alone does not
        // prove that the condition came true. Callers compare it with an expected length or check
        // the condition again.
        float start = engine::Time::time();
        engine::World::RunUntil(condition, maxFrames);
        return engine::Time::time() - start;
    }
    static void RunSeconds(float seconds) {
        // Adding a half before the cast rounds to the nearest frame. If a frame took 0.04 s, 0.15
        // s would give 3.75 + 0.5, cut to 4 frames; without the half it would be 3.
        engine::World::RunFrames(
            static_cast<int>(seconds / engine::World::virtualFrameTime() + 0.5f));
    }
    static float GroupAlpha(BaseHandTutorial* t) { return t->CanvasGroup()->alpha(); }

    PanelService* panelService = nullptr;
    engine::Canvas* tutorialCanvas = nullptr;
    TutorialService* service = nullptr;
};

// --- Defaults and fitting ---

TEST_F(TutorialTest, EachKindStartsWithItsDefaultsAndGetsThemBackOnSpawn) {
    using tween::Ease;
    struct Case {
        const char* kind;
        BaseHandTutorial* tutorial;
        float duration;
        std::optional<float> delayBetweenLoops;  // the text tutorial keeps its own
        Vector2 textOffset;
        Ease ease;
    };
    const std::vector<Case> cases = {
        {"tap", service->Create<TapHandTutorial>(), 0.3f, 0.3f, {0, -150}, Ease::InOutSine},
        {"hold", service->Create<TapAndHoldHandTutorial>(), 2, 0.5f, {0, -150}, Ease::InOutSine},
        {"slide", service->Create<SlideHandTutorial>(), 0.5f, 0.5f, {0, -150}, Ease::InOutSine},
        {"eight",
         service->Create<EightSlideHandTutorial>(),
         1.5f,
         0.5f,
         {0, -250},
         Ease::InOutSine},
        {"text", service->Create<TextTutorial>(), 0.15f, std::nullopt, {0, 0}, Ease::OutBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        BaseHandTutorial* t = c.tutorial;
        ASSERT_NE(t, nullptr);
        auto expectDefaults = [&] {
            // Kinds without an expected delay skip the repeat settings, both here and where the
            // values are changed below.
            if (c.delayBetweenLoops) {
                EXPECT_EQ(t->RepeatType(), RepeatType::PingPong);
                EXPECT_FLOAT_EQ(t->DelayBetweenLoops(), *c.delayBetweenLoops);
                EXPECT_TRUE(t->AppearInOrder());
            }
            EXPECT_FLOAT_EQ(t->Duration(), c.duration);
            EXPECT_FLOAT_EQ(t->Scale(), 1);
            EXPECT_FLOAT_EQ(t->Rotation(), 0);
            EXPECT_EQ(t->Text(), "");
            EXPECT_TRUE(Near(t->TextOffset(), c.textOffset));
            EXPECT_EQ(t->Ease(), c.ease);
            // This assertion guards the index on the next line. It leaves just the lambda, so the
            // rest of the case still runs.
            ASSERT_EQ(t->AppearPositions().size(), 1u);
            EXPECT_TRUE(Near(t->AppearPositions()[0], {0, 0}));
        };
        expectDefaults();
        // Every value set here differs from the defaults of all five kinds, so a property that
        // OnSpawn failed to reset would show up.
        t->SetDuration(9);
        t->SetScale(3);
        t->SetRotation(45);
        t->SetText("changed");
        t->SetTextOffset({7, 7});
        t->SetEase(Ease::Linear);
        t->SetAppearPositions({{1, 1}, {2, 2}});
        if (c.delayBetweenLoops) {
            t->SetRepeatType(RepeatType::Restart);
            t->SetDelayBetweenLoops(4);
            t->SetAppearInOrder(false);
        }
        // Called directly on the same object, which shows that the defaults come back without
        // making a new tutorial.
        t->OnSpawn();
        expectDefaults();
    }
    auto* slide = service->Create<SlideHandTutorial>();
    EXPECT_TRUE(Near(slide->To, {200, 0}));
    EXPECT_TRUE(slide->HasTapAnimation);
    auto* eight = service->Create<EightSlideHandTutorial>();
    EXPECT_FLOAT_EQ(eight->GetComponentInChildren<engine::Animator>()->speed(), 0)
        << "the figure eight stands still until shown";
}

TEST_F(TutorialTest, HandAndShadowTakeTheirSpriteSizesAndTheHandsPivot) {
    auto* t = service->Create<TapHandTutorial>();
    EXPECT_TRUE(Near(t->handImage->rectTransform()->sizeDelta(), {80, 120}));
    EXPECT_TRUE(Near(t->shadowImage->rectTransform()->sizeDelta(), {90, 130}));
    EXPECT_TRUE(Near(t->handImage->rectTransform()->pivot(), {0.25f, 0.75f}));
    // The shadow's sprite has its pivot at the centre, yet it ends up with the hand's, so both
    // images scale and turn about matching points.
    EXPECT_TRUE(Near(t->shadowImage->rectTransform()->pivot(), {0.25f, 0.75f}));

    // With one image missing, nothing is fitted: the hand keeps the 100 x 100 size and centred
    // pivot it was created with, although its own sprite is there.
    auto* noShadow = service->Create<TapHandTutorial>(
        nullptr, TutorialTemplate<TapHandTutorial>("NoShadow", {.shadow = false}));
    EXPECT_TRUE(Near(noShadow->handImage->rectTransform()->sizeDelta(), {100, 100}))
        << "fitting needs both images";
    EXPECT_TRUE(Near(noShadow->handImage->rectTransform()->pivot(), {0.5f, 0.5f}));
}

// --- Appear positions ---

TEST_F(TutorialTest, InOrderEveryReadAdvancesToTheNextPositionAndWraps) {
    struct Case {
        std::vector<Vector2> positions;
        std::vector<Vector2> reads;
    };
    const Vector2 a{10, 0}, b{20, 0}, c{30, 0};
    // A read moves on first and then returns, so the first read of {a, b, c} gives b, followed by
    // c, a and b. This is why the tests with several positions see a tutorial first shown at the
    // second one.
    const std::vector<Case> cases = {
        {{a}, {a, a, a}},
        {{a, b}, {b, a, b}},
        {{a, b, c}, {b, c, a, b}},
    };
    for (const Case& cs : cases) {
        auto* t = service->Create<TapHandTutorial>();
        t->SetAppearPositions(cs.positions);
        for (size_t i = 0; i < cs.reads.size(); ++i)
            EXPECT_TRUE(Near(t->AppearPosition(), cs.reads[i]))
                << cs.positions.size() << " positions, read " << i;
    }
}

TEST_F(TutorialTest, NoPositionsGiveTheOriginAndIndexZeroWithoutDividingByZero) {
    auto* t = service->Create<TapHandTutorial>();
    t->SetAppearPositions({});
    EXPECT_TRUE(Near(t->AppearPosition(), {0, 0}));
    // Read twice, so an index that crept up from zero after the first read would be noticed.
    EXPECT_EQ(t->CurrentPositionIndex(), 0);
    EXPECT_EQ(t->CurrentPositionIndex(), 0);
    t->SetAppearInOrder(false);
    EXPECT_TRUE(Near(t->AppearPosition(), {0, 0}));

    // The list holds three entries before the single position is set, so a size of 1 means it was
    // replaced and not added to.
    t->SetAppearPositions({{1, 1}, {2, 2}, {3, 3}});
    t->SetAppearPosition({5, 6});
    EXPECT_EQ(t->AppearPositions().size(), 1u) << "one position replaces the list";
    EXPECT_TRUE(Near(t->AppearPosition(), {5, 6}));
}

TEST_F(TutorialTest, OutOfOrderPositionsAreSeededDrawsOfTheGlobalGenerator) {
    const std::vector<Vector2> positions = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    constexpr int kSeed = 1234;
    engine::Random::InitState(kSeed);
    std::vector<Vector2> expected;
    // The expected positions come from the same draws the tutorial should make: one Range(0, 5)
    // per read, giving indices 0 to 4.
    for (int i = 0; i < 12; ++i)
        expected.push_back(positions[engine::Random::Range(0, 5)]);

    auto* t = service->Create<TapHandTutorial>();
    t->SetAppearPositions(positions);
    t->SetAppearInOrder(false);
    // Seeded again only after the tutorial is made, so draws during creation cannot shift the
    // sequence. Any extra draw per read would break the match.
    engine::Random::InitState(kSeed);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(Near(t->AppearPosition(), expected[i])) << "read " << i;
}

// --- Show, loops and hide ---

TEST_F(TutorialTest, ShowPlacesAndTurnsTheHandThenFadesInBeforeTheLoopStarts) {
    auto* t = service->Create<TapHandTutorial>();
    t->SetScale(2);
    t->SetRotation(30);
    t->SetAppearPosition({40, -80});
    t->Appear();
    EXPECT_TRUE(Near(t->RectTransform()->anchoredPosition(), {40, -80}));
    EXPECT_FLOAT_EQ(t->handContainer->localScale().x, 2);
    EXPECT_NEAR(t->handImage->transform()->localEulerAngles().z, 30, 1e-3);
    EXPECT_TRUE(t->shadowImage->transform()->rotation() == t->handImage->transform()->rotation());
    // Right after Appear the placement is already done, but the group is still transparent and the
    // container has no tween.
    EXPECT_FLOAT_EQ(GroupAlpha(t), 0);
    EXPECT_FALSE(tween::Tweens::IsTweening(*t->handContainer));

    EXPECT_NEAR(SecondsUntil([&] { return GroupAlpha(t) >= 1; }), 0.15f, 0.02f);
    // The fade's end and the loop's start may fall in different frames, so one more step is
    // allowed.
    engine::World::Step();
    EXPECT_TRUE(tween::Tweens::IsTweening(*t->handContainer)) << "the loop runs after the fade";
    // 0.3 s is the default length of the press, which takes the scale of 2 down to 2 x 0.8 = 1.6.
    // The tolerance absorbs a frame or so.
    RunSeconds(0.3f);
    EXPECT_NEAR(t->handContainer->localScale().x, 1.6f, 0.05f) << "pressed to 0.8 of the scale";
}

TEST_F(TutorialTest, TapLoopsVisitTheNextPositionsAfterTheDelayBetweenLoops) {
    const Vector2 a{-100, 0}, b{0, 0}, c{100, 0};
    auto* t = service->Create<TapHandTutorial>();
    t->SetAppearPositions({a, b, c});
    t->SetDelayBetweenLoops(0.5f);
    t->Appear();
    EXPECT_TRUE(Near(t->RectTransform()->anchoredPosition(), b)) << "the first show uses B";

    // Fade 0.15 s, then a first loop of press and release (2 x 0.3 s) that reads C but stays.
    bool stayed = true;
    float shown = engine::Time::time();
    float untilA = SecondsUntil([&] {
        Vector2 p = t->RectTransform()->anchoredPosition();
        // 0.74 is just short of the 0.75 s that the fade (0.15) and the first press and release
        // (0.6) take, so a move up to then counts as too early.
        if (engine::Time::time() - shown < 0.74f && !Near(p, b)) stayed = false;
        return Near(p, a, 0.5f);
    });
    EXPECT_TRUE(stayed) << "the first loop does not move";
    // The index runs B for the first show, C for the first loop, which is read but not used, and
    // then A. Arrival is due at 0.15 + 0.6 + 0.5 = 1.25 s.
    EXPECT_NEAR(untilA, 0.15f + 0.6f + 0.5f, 0.04f) << "the second loop moves to A";
    // Measured afresh from the arrival at A, so the fade-in no longer counts: 0.6 + 0.5 = 1.1 s.
    float untilB =
        SecondsUntil([&] { return Near(t->RectTransform()->anchoredPosition(), b, 0.5f); });
    EXPECT_NEAR(untilB, 0.6f + 0.5f, 0.04f) << "the third loop moves on to B";
}

TEST_F(TutorialTest, RestartFadesTheHandOutAtTheEndOfEachLoopAndInAgain) {
    auto* t = service->Create<TapHandTutorial>();
    t->SetRepeatType(RepeatType::Restart);
    t->Appear();
    // Group fade, hand fade-in, press and release, hand fade-out: 1.05 s in all, and 0.02 s to be
    // past the end.
    RunSeconds(0.15f + 0.15f + 0.6f + 0.15f + 0.02f);
    EXPECT_NEAR(t->handImage->color().a, 0, 0.02f);
    EXPECT_NEAR(t->shadowImage->color().a, 0, 0.02f);
    RunSeconds(0.3f + 0.15f + 0.02f);  // the move to the next position, then the fade in
    EXPECT_NEAR(t->handImage->color().a, 1, 0.02f);
    // The shadow comes back to a quarter of full opacity, not to 1 like the hand.
    EXPECT_NEAR(t->shadowImage->color().a, 0.25f, 0.02f);
}

TEST_F(TutorialTest, SlidePingPongGoesToTheTargetAndBackWithTheBubbleHalfway) {
    auto* t = service->Create<SlideHandTutorial>();
    t->SetAppearPosition({50, 0});
    t->SetText("Drag");
    t->Appear();
    RunSeconds(0.2f);
    // To is (200, 0) by default and the panel stands at x = 50, so the hand travels 150 inside it.
    // The bubble sits at half of that, 75, with the default text offset of -150.
    EXPECT_TRUE(Near(Rect(t->textArea.get())->anchoredPosition(), {75, -150}));
    // Press 0.25 s, slide 0.5 s to To minus the panel's position.
    float untilThere = SecondsUntil([&] {
        return Near(t->handContainer->anchoredPosition(), {150, 0}, 0.5f);
    });
    // The 0.2 s already run is taken off: 0.9 - 0.2 = 0.7 s remain. The next two waits each start
    // where the one before ended.
    EXPECT_NEAR(untilThere, 0.15f + 0.25f + 0.5f - 0.2f, 0.05f);
    float untilBack = SecondsUntil([&] {
        return Near(t->handContainer->anchoredPosition(), {0, 0}, 0.5f);
    });
    EXPECT_NEAR(untilBack, 0.25f + 0.25f + 0.5f, 0.05f) << "release, then the same way back";
    float untilThereAgain = SecondsUntil([&] {
        return Near(t->handContainer->anchoredPosition(), {150, 0}, 0.5f);
    });
    EXPECT_NEAR(untilThereAgain, 0.25f + 0.25f + 0.5f, 0.05f) << "unpress, press, slide";
}

TEST_F(TutorialTest, SlideRestartFadesOutAfterTheSlideAndStartsOverFromTheOrigin) {
    auto* t = service->Create<SlideHandTutorial>();
    t->SetRepeatType(RepeatType::Restart);
    t->Appear();
    // Fade 0.15, hand fade 0.15, press 0.25, slide 0.5, wait 0.2, fade 0.15.
    RunSeconds(0.15f + 0.15f + 0.25f + 0.5f + 0.1f);
    // 1.15 s have passed; the slide ended at 1.05 s and the hand waits at the target until 1.25 s,
    // still opaque. With the panel at the origin the whole 200 is covered.
    EXPECT_TRUE(Near(t->handContainer->anchoredPosition(), {200, 0}));
    EXPECT_NEAR(t->handImage->color().a, 1, 0.02f);
    // This brings the clock to 1.40 s, where the wait of 0.2 s and the fade of 0.15 s both end.
    RunSeconds(0.1f + 0.15f);
    EXPECT_NEAR(t->handImage->color().a, 0, 0.05f);
    RunSeconds(0.05f);
    EXPECT_TRUE(Near(t->handContainer->anchoredPosition(), {0, 0})) << "the next loop";
}

TEST_F(TutorialTest, TapAndHoldGrowsTheCircleWhileHoldingAndMovesToARandomPosition) {
    const std::vector<Vector2> positions = {{-300, 0}, {300, 0}};
    constexpr int kSeed = 77;
    engine::Random::InitState(kSeed);
    engine::Random::Range(0, 2);  // the first loop's draw, not used
    // The second draw is the one that places the hand, so the first must be made as well to keep
    // the sequence in step.
    Vector2 second = positions[engine::Random::Range(0, 2)];

    auto* t = service->Create<TapAndHoldHandTutorial>();
    t->SetAppearPositions(positions);
    // Seeding comes after Create and right before Appear, so the loop's draws are the first ones
    // from this seed.
    engine::Random::InitState(kSeed);
    t->Appear();
    // Appearing in order is still on, which decides this first place; the loops draw at random all
    // the same.
    EXPECT_TRUE(Near(t->RectTransform()->anchoredPosition(), positions[1])) << "shown in order";
    engine::RectTransform* circle = t->circleImage->rectTransform();
    RunSeconds(0.15f + 0.02f);
    EXPECT_LT(circle->sizeDelta().x, 1) << "the circle starts from nothing";
    RunSeconds(0.25f);
    EXPECT_NEAR(t->handImage->transform()->localScale().x, 0.8f, 0.02f) << "the images press";
    EXPECT_FLOAT_EQ(t->handContainer->localScale().x, 1) << "not the container";
    // The clock is now at 0.17 + 0.25 + 3.96 = 4.38 s, just before the circle is full at about
    // 4.40 s: fade 0.15, press 0.25 and twice the default duration of 2 s.
    RunSeconds(3.96f);
    EXPECT_TRUE(Near(circle->sizeDelta(), {60, 60}, 0.5f)) << "grown over 4 s";
    // Reaches 4.65 s, the end of the 0.25 s release, in which the circle shrinks and the hand
    // returns to full size.
    RunSeconds(0.27f);
    EXPECT_TRUE(Near(circle->sizeDelta(), {0, 0}, 0.5f));
    EXPECT_NEAR(t->handImage->transform()->localScale().x, 1, 0.02f);
    // The default delay between loops is 0.5 s; the extra 0.05 s makes sure that the move has
    // finished.
    RunSeconds(0.5f + 0.05f);
    EXPECT_TRUE(Near(t->RectTransform()->anchoredPosition(), second, 0.5f));
}

TEST_F(TutorialTest, EightSlidePlaysItsMotionAtOneLoopPerDurationWithoutTweens) {
    auto* t = service->Create<EightSlideHandTutorial>();
    t->SetDuration(0.5f);
    auto* motion = t->GetComponentInChildren<engine::Animator>();
    t->Appear();
    RunSeconds(0.2f);
    // One loop per 0.5 s means a playback speed of 1 / 0.5 = 2.
    EXPECT_FLOAT_EQ(motion->speed(), 2);
    EXPECT_FLOAT_EQ(t->handImage->color().a, 1);
    EXPECT_FLOAT_EQ(t->shadowImage->color().a, 0.25f);
    EXPECT_FALSE(tween::Tweens::IsTweening(*t->handContainer));
    t->Disappear();
    RunSeconds(0.3f);
    // Counts tweens across the whole world, so the 0.3 s wait must outlast the 0.15 s hide fade.
    EXPECT_EQ(tween::Tweens::TotalPlayingTweens(), 0);
}

TEST_F(TutorialTest, EveryKindDestroysItselfAFadeAfterHidingAndIsMadeAnewByCreate) {
    struct Case {
        const char* kind;
        std::function<BaseHandTutorial*()> create;
    };
    const std::vector<Case> cases = {
        {"tap", [&] { return service->Create<TapHandTutorial>(); }},
        {"tap and hold", [&] { return service->Create<TapAndHoldHandTutorial>(); }},
        {"slide", [&] { return service->Create<SlideHandTutorial>(); }},
        {"eight", [&] { return service->Create<EightSlideHandTutorial>(); }},
        {"text", [&] { return service->Create<TextTutorial>(); }},
    };
    // At half speed, game time and unscaled time part: the same fade has to measure 0.15 s in one
    // and 0.3 s in the other.
    engine::Time::SetTimeScale(0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        BaseHandTutorial* made = c.create();
        made->SetText("Hi");
        made->Appear();
        RunSeconds(1);
        // The Ref turns false once its target is destroyed, which a raw pointer cannot show; made
        // must not be used after that.
        engine::Ref<BaseHandTutorial> t(made);
        t->Disappear();
        if (t->handContainer)
            EXPECT_FALSE(tween::Tweens::IsTweening(*t->handContainer)) << "the loop stops at once";
        float unscaledStart = engine::Time::unscaledTime();
        float gameSeconds = SecondsUntil([&] { return !t; });
        EXPECT_FALSE(t);
        EXPECT_NEAR(gameSeconds, 0.15f, 0.02f);
        EXPECT_NEAR(engine::Time::unscaledTime() - unscaledStart, 0.3f, 0.04f) << "on game time";
        RunSeconds(1);
        EXPECT_EQ(tween::Tweens::TotalPlayingTweens(), 0) << "nothing is left running";
        EXPECT_TRUE(service->HandTutorials().empty());

        BaseHandTutorial* again = c.create();
        ASSERT_NE(again, nullptr);
        again->Appear();
        RunSeconds(0.5f);
        EXPECT_TRUE(again->IsVisible());
        // The second tutorial is removed by hand and a frame is run, so the next case can again
        // expect the service's list to be empty.
        engine::Destroy(again->gameObject());
        engine::World::Step();
    }
}

TEST_F(TutorialTest, AHideDuringTheFadeInNeverStartsTheLoop) {
    engine::Ref<TapHandTutorial> t(service->Create<TapHandTutorial>());
    t->Appear();
    RunSeconds(0.05f);
    // Only 0.05 s of the 0.15 s fade-in has passed, so the step that would start the loop is still
    // pending.
    t->Disappear();
    engine::RectTransform* container = t->handContainer.get();
    bool looped = false;
    SecondsUntil([&] {
        // Checks t first because the container goes away together with the tutorial and its raw
        // pointer must not be followed afterwards.
        if (t && tween::Tweens::IsTweening(*container)) looped = true;
        return !t;
    });
    EXPECT_FALSE(looped);
    EXPECT_FALSE(t);
}

TEST_F(TutorialTest, NothingRunsOnAfterTheTutorialOrItsObjectIsDestroyed) {
    auto* onObject = service->Create<TapAndHoldHandTutorial>();
    auto* componentOnly = service->Create<SlideHandTutorial>();
    componentOnly->SetText("Swipe");
    onObject->Appear();
    componentOnly->Appear();
    RunSeconds(0.5f);
    // The animated change leaves the bubble's resize and punch waiting for a later frame, so the
    // destruction below hits work still to come.
    componentOnly->SetText("Swipe now", true);
    engine::Destroy(onObject->gameObject());
    // Removes just the component. Its hand and bubble live on, so tweens on them would keep
    // running unless the tutorial stops them.
    engine::Destroy(componentOnly);
    RunSeconds(1);
    EXPECT_EQ(tween::Tweens::TotalPlayingTweens(), 0);
}

// --- Text bubbles ---

TEST_F(TutorialTest, ABlankTextHidesTheBubbleAndOnlyTheTextTutorialComplains) {
    engine::LogCapture capture;
    auto* hand = service->Create<TapHandTutorial>();
    hand->SetText("   ");
    hand->Appear();
    EXPECT_FALSE(hand->textArea->gameObject()->activeSelf());
    // Checked before the text tutorial exists, so an entry here could only come from the hand
    // tutorial.
    EXPECT_FALSE(capture.Contains("Text is null!"));

    auto* text = service->Create<TextTutorial>();
    text->Appear();
    EXPECT_FALSE(text->textArea->gameObject()->activeSelf());
    EXPECT_EQ(capture.Count("Text is null!"), 1);
}

TEST_F(TutorialTest, TheBubbleTakesItsTextAndGrowsToTheLabelOneFrameLater) {
    auto* t = service->Create<TapHandTutorial>();
    t->SetText("Tap here");
    t->Appear();
    engine::RectTransform* bubble = Rect(t->textArea.get());
    EXPECT_TRUE(t->textArea->gameObject()->activeSelf());
    EXPECT_EQ(t->textMesh->text(), "Tap here");
    EXPECT_TRUE(Near(bubble->anchoredPosition(), {0, -150}));
    EXPECT_TRUE(Near(bubble->sizeDelta(), {100, 100})) << "not before the frame";
    engine::World::Step();
    // The label's layout size is read after the frame, and the bubble takes 1.35 times that in
    // both directions.
    EXPECT_TRUE(Near(bubble->sizeDelta(), t->textMesh->layout().size * 1.35f));
    EXPECT_FLOAT_EQ(bubble->localScale().x, 1) << "no punch without animation";

    t->SetText("Hi", true);
    EXPECT_EQ(t->Text(), "Hi");
    // The resize comes in this first frame; the punch is looked for in the eight that follow.
    engine::World::Step();
    EXPECT_TRUE(Near(bubble->sizeDelta(), t->textMesh->layout().size * 1.35f));
    float punched = 0;
    for (int frame = 0; frame < 8; ++frame) {
        engine::World::Step();
        // The absolute difference is used because a punch can swing below the normal scale as well
        // as above it.
        punched = std::max(punched, std::abs(bubble->localScale().x - 1));
    }
    EXPECT_GT(punched, 0.01f) << "punched";
    EXPECT_NEAR(bubble->localScale().x, 1, 1e-3) << "back after 0.1 s";

    t->SetText("", false);
    EXPECT_FALSE(t->textArea->gameObject()->activeSelf());
}

TEST_F(TutorialTest, ATutorialWithoutABubbleSkipsTheTextSteps) {
    auto* t = service->Create<TapHandTutorial>(
        nullptr, TutorialTemplate<TapHandTutorial>("NoBubble", {.bubble = false}));
    t->SetText("Hello");
    t->Appear();
    t->SetText("Again", true);
    RunSeconds(0.5f);
    EXPECT_TRUE(t->IsVisible());
    // The text is still stored and can be read back, although there is no bubble to show it.
    EXPECT_EQ(t->Text(), "Again");
}

TEST_F(TutorialTest, TextTutorialPopsInAtItsAnchorAndRepositionsWithIt) {
    auto* anchor = engine::GameObject::CreateWith<engine::RectTransform>(
        "Anchor", tutorialCanvas->transform());
    auto* anchorRect = static_cast<engine::RectTransform*>(anchor->transform());
    anchorRect->SetAnchoredPosition({30, 400});

    auto* t = service->Create<TextTutorial>();
    t->SetAnchor(nullptr);
    EXPECT_FALSE(t->anchorRT) << "no anchor, no change";
    t->SetText("Jump!");
    t->SetRotation(10);
    t->SetAnchor(anchorRect);
    t->Appear();
    EXPECT_TRUE(Near(t->RectTransform()->anchoredPosition(), {30, 400}));
    EXPECT_NEAR(t->textArea->transform()->localEulerAngles().z, 10, 1e-3);
    // The text tutorial grows from scale 0, while the hand tutorials above come in through the
    // group's alpha.
    EXPECT_FLOAT_EQ(t->RectTransform()->localScale().x, 0);
    float peak = 0;
    float seconds = SecondsUntil([&] {
        // The largest scale is tracked in every frame, as the overshoot is gone by the time the
        // tween ends at 1.
        peak = std::max(peak, t->RectTransform()->localScale().x);
        return !tween::Tweens::IsTweening(*t->RectTransform());
    });
    EXPECT_NEAR(seconds, 0.15f, 0.03f);
    EXPECT_GT(peak, 1.0f) << "out-back overshoots";
    EXPECT_FLOAT_EQ(t->RectTransform()->localScale().x, 1);

    // Moving the anchor is followed by an explicit reposition call. That call updates the stored
    // appear position as well as the rect, so both must agree with the anchor.
    anchorRect->SetAnchoredPosition({60, 420});
    Lumoworks::Utilities::FastlaneRepositioner::RepositionForSS();
    EXPECT_TRUE(Near(t->RectTransform()->anchoredPosition(), {60, 420}));
    EXPECT_TRUE(Near(t->AppearPositions().at(0), {60, 420}));
}

// --- The service ---

TEST_F(TutorialTest, CreatePicksTheTemplateByTypeUnderTheCanvasOnTopAndUnshown) {
    auto* slide = service->Create<SlideHandTutorial>();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->gameObject()->name(), "Slide");
    EXPECT_EQ(slide->transform()->parent(), tutorialCanvas->transform());
    // The last sibling is drawn over the others on the same canvas.
    EXPECT_EQ(slide->transform()->GetSiblingIndex(), tutorialCanvas->transform()->childCount() - 1);
    EXPECT_FALSE(slide->IsVisible());
    EXPECT_FALSE(slide->IsAppearing());
    EXPECT_FLOAT_EQ(GroupAlpha(slide), 0);

    EXPECT_EQ(service->Create<BaseHandTutorial>()->gameObject()->name(), "Tap")
        << "the first template that is a T";
    EXPECT_NE(service->Create<TextTutorial>(), nullptr);

    auto* given = service->Create<TapHandTutorial>(panelService->Canvas(),
                                                   TutorialTemplate<TapHandTutorial>("GivenTap"));
    EXPECT_EQ(given->gameObject()->name(), "GivenTap");
    EXPECT_EQ(given->transform()->parent(), panelService->transform());

    auto tutorials = service->HandTutorials();
    // The four are the slide, the one made through the base type, the text and the one from the
    // given template. The first made stands at the front.
    EXPECT_EQ(tutorials.size(), 4u);
    EXPECT_EQ(tutorials.front(), static_cast<IHandTutorial*>(slide));
}

TEST_F(TutorialTest, CreateWithoutAMatchingTemplateLogsAndMakesNothing) {
    service->handTutorialPrefabs.clear();
    engine::LogCapture capture;
    int before = tutorialCanvas->transform()->childCount();
    EXPECT_EQ(service->Create<EightSlideHandTutorial>(), nullptr);
    // Counted before the second attempt, so it covers only the lookup in the empty list.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, kMissingTemplate), 1);

    EXPECT_EQ(
        service->Create<TapHandTutorial>(nullptr, TutorialTemplate<SlideHandTutorial>("Slide")),
        nullptr)
        << "a template of another kind";
    // Destruction is completed by a frame, so the rejected copy may still be a child until then.
    engine::World::Step();
    EXPECT_EQ(tutorialCanvas->transform()->childCount(), before) << "its copy is gone";
    EXPECT_TRUE(service->HandTutorials().empty());
}

TEST_F(TutorialTest, WithoutACanvasOfItsOwnTheServiceUsesThePanelServicesCanvas) {
    // Only the canvas component is destroyed and the service's object stays. No frame is run
    // before Create, so the fallback has to work at once; tutorialCanvas must not be used from
    // here on.
    engine::Destroy(tutorialCanvas);
    auto* t = service->Create<TapHandTutorial>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->transform()->parent(), panelService->transform());
}

}  // namespace
