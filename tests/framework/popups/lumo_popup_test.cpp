// The publisher framework's popups: made by type from their templates, opened after a delay with
// a scale-in and a backdrop fade, closed through the close signal.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "framework/engagement/engagement_fixture.h"
#include "framework/engagement/rating_service.h"
#include "framework/popups/lumo_popup.h"
#include "framework/popups/lumo_popup_factory.h"
#include "framework/popups/lumo_popup_handler.h"

namespace {

using engine::GameObject;
using engine::Time;
using engine::World;
using Lumoworks::Framework::LumoPopup;
using Lumoworks::Framework::LumoPopupFactory;
using Lumoworks::Framework::LumoPopupHandler;
using Lumoworks::Framework::LumoPopupOnCloseSignal;
using Lumoworks::Framework::LumoPopupSignalBus;
using Lumoworks::Framework::LumoPopupTemplate;
using Lumoworks::Framework::RatingService;

// Makes the protected parts of a popup visible: which rating service it was given, and how many
// times Init ran.
class TestPopup : public LumoPopup {
  public:
    int inits = 0;
    RatingService* rating() const { return ratingService.get(); }

  protected:
    void Init() override { ++inits; }
};
// Derives from TestPopup, so a lookup by dynamic_cast would accept it where TestPopup is asked
// for. The handler's exact-type rule is tested with it.
class SubPopup : public TestPopup {};
class OtherPopup : public TestPopup {};

constexpr float kBackdropAlpha = 0.6f;

// A popup with a backdrop; with a content child when asked.
template <class P>
engine::TemplateRef PopupTemplate(const std::string& name, bool withContent = false) {
    // The flag is captured by value because the lambda goes into the returned template and
    // outlives this function's parameter.
    return engine::MakeUITemplate(name, [withContent](GameObject& root) {
        auto* popup = root.AddComponent<P>();
        auto* backdrop =
            GameObject::CreateWith<engine::RectTransform>("Background", root.transform());
        // popupContent stays null unless content is asked for, and the popup then scales its own
        // object.
        popup->background = backdrop->AddComponent<engine::Image>();
        popup->background->SetColor({0.1f, 0.2f, 0.3f, kBackdropAlpha});
        if (withContent)
            popup->popupContent =
                GameObject::CreateWith<engine::RectTransform>("Content", root.transform());
    });
}

class LumoPopupTest : public testsupport::EngagementTest {
  protected:
    void SetUp() override {
        EngagementTest::SetUp();
        bus = std::make_shared<LumoPopupSignalBus>();
        rating = std::make_shared<RatingService>();
        parent = GameObject::CreateWith<engine::RectTransform>("Popups");
        // An offset parent makes the placement visible: a popup that kept its world position on
        // being attached would have the local position (-100, -50, 0) instead of zero.
        parent->transform()->SetLocalPosition({100, 50, 0});
        // The order matters: SubPopup comes first to trip a loose type match, and a second
        // TestPopup template comes last to show that the first exact match wins.
        MakeHandler({LumoPopupTemplate::Of<SubPopup>(PopupTemplate<SubPopup>("Sub")),
                     LumoPopupTemplate::Of<TestPopup>(PopupTemplate<TestPopup>("Test")),
                     LumoPopupTemplate::Of<OtherPopup>(PopupTemplate<OtherPopup>("Other")),
                     LumoPopupTemplate::Of<TestPopup>(PopupTemplate<TestPopup>("Test2"))});
        closed.clear();
        bus->Subscribe([this](const LumoPopupOnCloseSignal& signal) {
            // The name is copied during the signal, because the popup is destroyed as part of
            // closing and cannot be asked later.
            closed.push_back(signal.LumoPopup->name());
        });
    }
    void TearDown() override {
        handler.reset();
        EngagementTest::TearDown();
    }

    void MakeHandler(std::vector<LumoPopupTemplate> templates) {
        // The old handler goes before the new one is built, so that two handlers do not listen on
        // the same bus at once.
        handler.reset();
        auto factory = std::make_shared<LumoPopupFactory>(bus, rating, nullptr, nullptr);
        handler = std::make_unique<LumoPopupHandler>(
            bus, LumoPopupHandler::Settings{parent->transform(), std::move(templates)}, factory);
    }

    std::vector<std::string> OpenNames() const {
        std::vector<std::string> names;
        for (LumoPopup* popup : handler->activePopups())
            names.push_back(popup->name());
        return names;
    }

    std::shared_ptr<LumoPopupSignalBus> bus;
    std::shared_ptr<RatingService> rating;
    GameObject* parent = nullptr;
    std::unique_ptr<LumoPopupHandler> handler;
    std::vector<std::string> closed;
};

constexpr const char* kMissing =
    "Popup can not be found on PopupManager List. Please add prefab to list on PopupManager";

TEST_F(LumoPopupTest, ShowTakesTheFirstTemplateOfExactlyTheType) {
    handler->Show<TestPopup>(0);
    ASSERT_EQ(OpenNames(), std::vector<std::string>{"Test"})
        << "the subclass's template is skipped";
    auto* popup = dynamic_cast<TestPopup*>(handler->activePopups()[0]);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rating(), rating.get()) << "made with its services";

    // Only the subclass's template is left, so the request has no exact match: nothing is listed
    // and the error is logged.
    MakeHandler({LumoPopupTemplate::Of<SubPopup>(PopupTemplate<SubPopup>("Sub"))});
    handler->Show<TestPopup>(0);
    EXPECT_TRUE(handler->activePopups().empty());
    EXPECT_EQ(Messages(LumoPopupHandler::kTag), std::vector<std::string>{kMissing});
}

TEST_F(LumoPopupTest, WithNoDelayThePopupOpensAndAnimatesInTheFrameOfShow) {
    // Gives the clock a frame before Show, since the first animation step below is computed from
    // that frame's deltaTime.
    World::Step();
    handler->Show<TestPopup>(0);
    auto* popup = dynamic_cast<TestPopup*>(handler->activePopups()[0]);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->transform()->parent(), parent->transform());
    EXPECT_EQ(popup->transform()->localPosition(), engine::Vector3::zero());
    const float first = popup->transform()->localScale().x;
    // The scale has already moved by one frame inside Show. It runs from 0 to 1 over 0.25 seconds,
    // so its progress is deltaTime / 0.25.
    EXPECT_FLOAT_EQ(first, LumoPopup::EaseOutBack(0, 1, Time::deltaTime() / 0.25f));
    EXPECT_LT(popup->background->color().a, kBackdropAlpha / 2) << "the backdrop fades from 0";

    World::Step();
    // Init does not run inside Show but with the next world step, and the check at the end shows
    // that it is not repeated.
    EXPECT_EQ(popup->inits, 1) << "Init runs when the popup starts";
    float largest = 0;
    // Half a second is twice the length of the scale-in, so both the overshoot and the settled end
    // fall inside the loop.
    while (Time::unscaledTime() < 0.5f) {
        largest = std::max(largest, popup->transform()->localScale().x);
        World::Step();
    }
    EXPECT_GT(largest, 1.05f) << "ease-out-back overshoots";
    // Compared exactly: the last step has to land on the end value itself, not on a sum of small
    // steps close to it.
    EXPECT_EQ(popup->transform()->localScale(), engine::Vector3::one());
    const engine::Color color = popup->background->color();
    EXPECT_EQ(color.a, kBackdropAlpha) << "exactly the backdrop's own alpha at the end";
    EXPECT_FLOAT_EQ(color.r, 0.1f) << "only the alpha changes";
    EXPECT_EQ(popup->inits, 1);
}

TEST_F(LumoPopupTest, TheBackdropFadeFollowsASineOverAFifthOfASecond) {
    handler->Show<TestPopup>(0);
    LumoPopup* popup = handler->activePopups()[0];
    // Show has already advanced the fade by the current frame, so the expected time starts at that
    // deltaTime and not at 0.
    float elapsed = Time::deltaTime();
    World::SetVirtualFrameTime(0.05f);
    for (int frame = 0; frame < 3; ++frame) {
        World::Step();
        elapsed += 0.05f;
        // The alpha is 0.6 * sin(t / 0.2 * PI / 2); halfway, at t = 0.1, that is 0.6 * 0.7071,
        // about 0.424, so more than half is reached early.
        EXPECT_NEAR(popup->background->color().a,
                    kBackdropAlpha * std::sin(elapsed / 0.2f * engine::Mathf::PI / 2), 1e-5f)
            << frame;
    }
}

TEST_F(LumoPopupTest, AGivenContentScalesInsteadOfThePopupsOwnObject) {
    MakeHandler({LumoPopupTemplate::Of<TestPopup>(PopupTemplate<TestPopup>("Test", true))});
    handler->Show<TestPopup>(0);
    LumoPopup* popup = handler->activePopups()[0];
    // With a content child the popup's own scale stays at one from the first frame, and only the
    // child grows.
    EXPECT_EQ(popup->transform()->localScale(), engine::Vector3::one());
    EXPECT_LT(popup->popupContent->transform()->localScale().x, 1);
    RunSeconds(0.5);
    EXPECT_EQ(popup->popupContent->transform()->localScale(), engine::Vector3::one());
}

TEST_F(LumoPopupTest, ADelayedPopupWaitsInactiveForGameTime) {
    handler->Show<TestPopup>(1);
    ASSERT_EQ(handler->activePopups().size(), 1u) << "listed from the start";
    LumoPopup* popup = handler->activePopups()[0];
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->transform()->parent(), parent->transform());

    // Scale 0 stops game time while frames go on. Two seconds of frames are more than the
    // one-second delay, so a delay counted in real time would open the popup here.
    Time::SetTimeScale(0);
    RunSeconds(2);
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "game time stands still";
    Time::SetTimeScale(1);
    ASSERT_TRUE(World::RunUntil([&] { return popup->gameObject()->activeSelf(); }, 600));
    // The tolerance is one and a half frames at 60 per second, 0.025 seconds, because the delay
    // can only end on a frame.
    EXPECT_NEAR(Time::time(), 1, 1.5f / 60) << "a second of game time";
    EXPECT_LT(popup->transform()->localScale().x, 0.5f) << "animating in";
}

TEST_F(LumoPopupTest, ClosingBeforeTheDelayEndsOpensNothing) {
    handler->Show<TestPopup>(1);
    engine::Ref<LumoPopup> popup = handler->activePopups()[0];
    EXPECT_TRUE(handler->Hide<TestPopup>());
    EXPECT_FALSE(popup);
    // Runs past the one-second delay, so that an opening left pending for the destroyed popup
    // would come due here.
    RunSeconds(1.5);
    EXPECT_TRUE(handler->activePopups().empty());
    EXPECT_EQ(closed, std::vector<std::string>{"Test"});
}

TEST_F(LumoPopupTest, CloseSignalsDestroysAtOnceAndLeavesTheList) {
    handler->Show<TestPopup>(0);
    handler->Show<OtherPopup>(0);
    engine::Ref<LumoPopup> popup = handler->activePopups()[0];
    std::vector<LumoPopup*> signalled;
    bus->Subscribe(
        [&](const LumoPopupOnCloseSignal& signal) { signalled.push_back(signal.LumoPopup); });
    // The plain address is kept because the Ref reads as empty once the popup is destroyed; it is
    // compared below but not dereferenced.
    LumoPopup* raw = popup.get();
    popup->Close();
    EXPECT_EQ(signalled, std::vector<LumoPopup*>{raw});
    EXPECT_FALSE(popup) << "destroyed at once, mid-animation";
    EXPECT_EQ(OpenNames(), std::vector<std::string>{"Other"});
    // Goes on past the end of both animations, so a step still pending for the destroyed popup
    // would show up.
    RunSeconds(0.5);
}

TEST_F(LumoPopupTest, HideClosesTheFirstOpenedPopupOfExactlyTheType) {
    EXPECT_FALSE(handler->Hide<TestPopup>()) << "none open";
    handler->Show<SubPopup>(0);
    handler->Show<TestPopup>(0);
    handler->Show<OtherPopup>(0);
    // Shown from a template given directly, not from the handler's list. It is the second open
    // TestPopup, so the first Hide takes "Test" and the next one takes "Second".
    handler->Show(PopupTemplate<TestPopup>("Second"), 0);
    EXPECT_TRUE(handler->Hide<TestPopup>());
    EXPECT_EQ(closed, std::vector<std::string>{"Test"});
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Sub", "Other", "Second"}));
    EXPECT_TRUE(handler->Hide<TestPopup>());
    EXPECT_FALSE(handler->Hide<TestPopup>()) << "a subclass is no match";
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Sub", "Other"}));
}

TEST_F(LumoPopupTest, CloseAllClosesTheLastOpenedFirst) {
    handler->CloseAllPopups();
    EXPECT_TRUE(closed.empty());
    handler->Show<TestPopup>(0);
    // Still waiting for its delay when everything is closed; it is signalled in its place in the
    // order like the open ones.
    handler->Show<OtherPopup>(0.5f);
    handler->Show<SubPopup>(0);
    handler->CloseAllPopups();
    EXPECT_EQ(closed, (std::vector<std::string>{"Sub", "Other", "Test"}));
    EXPECT_TRUE(handler->activePopups().empty());
    RunSeconds(1);
    // The true includes inactive objects, so a delayed popup left behind without ever opening
    // would be found too.
    EXPECT_TRUE(engine::FindObjectsOfType<LumoPopup>(true).empty());
}

TEST_F(LumoPopupTest, TheHandlerListensToTheCloseSignalOnceForItsLifetime) {
    // The count holds the handler's subscription and the fixture's own, which is why it drops by
    // exactly one when the handler goes.
    const int before = bus->Count();
    for (int i = 0; i < 4; ++i)
        handler->Show<TestPopup>(0);
    EXPECT_EQ(bus->Count(), before) << "no new subscription per popup";
    handler->CloseAllPopups();
    EXPECT_EQ(closed.size(), 4u);
    handler.reset();
    EXPECT_EQ(bus->Count(), before - 1);
}

TEST_F(LumoPopupTest, APopupDestroyedElsewhereLeavesTheList) {
    handler->Show<TestPopup>(0);
    handler->Show<OtherPopup>(0);
    // The object is destroyed directly instead of through Close() or Hide(), and the list must
    // still drop it rather than keep a dangling pointer.
    engine::Destroy(handler->activePopups()[0]->gameObject());
    EXPECT_EQ(OpenNames(), std::vector<std::string>{"Other"});
    EXPECT_TRUE(handler->Hide<OtherPopup>());
    EXPECT_FALSE(handler->Hide<TestPopup>());
}

TEST_F(LumoPopupTest, ATemplateWithoutAPopupMakesNothing) {
    auto empty = engine::MakeUITemplate("Plain", [](GameObject&) {});
    handler->Show(empty, 0);
    handler->Show(nullptr, 0);
    EXPECT_TRUE(handler->activePopups().empty());
    // One step lets a destruction put off to the end of the frame take place before the search for
    // a leftover copy.
    World::Step();
    EXPECT_EQ(GameObject::Find("Plain"), nullptr) << "no stray copy";
    EXPECT_EQ(Messages("LumoPopupFactory"),
              (std::vector<std::string>{"The popup template Plain holds no LumoPopup.",
                                        "A popup template is empty."}));
}

TEST_F(LumoPopupTest, TheEasingCurves) {
    struct Case {
        float value, sine, back;
    };
    // The middle row tells the curves apart: the sine gives sin(PI / 4), about 0.7071, while the
    // back curve is already past its end at 1.0877.
    for (const Case& c : std::vector<Case>{{0, 0, 0}, {0.5f, 0.70710678f, 1.0876975f}, {1, 1, 1}}) {
        EXPECT_NEAR(LumoPopup::EaseOutSine(0, 1, c.value), c.sine, 1e-5f) << c.value;
        EXPECT_NEAR(LumoPopup::EaseOutBack(0, 1, c.value), c.back, 1e-5f) << c.value;
    }
    // With a start of 2 and an end of 6 the curve is stretched by 4 and shifted by 2: about 4.828
    // here, and about 6.351, beyond the end, for the back curve.
    EXPECT_NEAR(LumoPopup::EaseOutSine(2, 6, 0.5f), 2 + 4 * 0.70710678f, 1e-5f);
    EXPECT_NEAR(LumoPopup::EaseOutBack(2, 6, 0.5f), 2 + 4 * 1.0876975f, 1e-5f);
}

}  // namespace
