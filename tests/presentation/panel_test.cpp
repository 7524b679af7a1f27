/*
 * Checks the panels themselves and the PanelService: state flags, order of hooks and events,
 * overlapping calls, sub panels and extensions, and lookup by type. Appear and Disappear do their
 * first part within the call and finish some frames later, once the extensions and sub panels are
 * no longer busy. LoggedPanel writes what happens, with the frame number, into the fixture's log,
 * and HeldExtension keeps a routine open until the test releases it. A later call overtakes a
 * running one, so the order of calls and the frames stepped between them decide each result.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_rect_transform.h"
#include "presentation/base_panel.h"
#include "presentation/fade_panel_extension.h"
#include "presentation/hidden_panel.h"
#include "presentation/panel_service.h"
#include "support/world_fixture.h"

namespace {

using namespace Lumoworks::PanelSystem;

// A panel that writes its hooks and events, with the frame, into a shared log.
class LoggedPanel : public BasePanel {
  public:
    // Belongs to the fixture. While it is null nothing is written, so panels made with MakePanel
    // alone stay silent.
    std::vector<std::string>* log = nullptr;
    void Awake() override {
        BasePanel::Awake();
        // The event entries carry the prefix On and the virtual hooks below do not, so the log
        // tells the two apart and shows which came first.
        OnPreAppear().Subscribe([this] { Write("OnPreAppear"); });
        OnPostAppear().Subscribe([this] { Write("OnPostAppear"); });
        OnPreDisappear().Subscribe([this] { Write("OnPreDisappear"); });
        OnPostDisappear().Subscribe([this] { Write("OnPostDisappear"); });
    }
    void Write(const std::string& what) {
        // An entry reads like "2 OnPostAppear", so a comparison checks the frame as well as the
        // order.
        if (log) log->push_back(std::to_string(engine::Time::frameCount()) + " " + what);
    }

  protected:
    void PreAppear() override { Write("PreAppear"); }
    void PostAppear() override { Write("PostAppear"); }
    void PreDisappear() override { Write("PreDisappear"); }
    void PostDisappear() override { Write("PostDisappear"); }
};

// With SubSubPanel this makes a chain of three panel types, used to ask templates about a type,
// its bases and its subclasses.
class SubPanel : public BasePanel {};
class SubSubPanel : public SubPanel {};
// Not a panel to the outside.
class HiddenSubPanel : private SubPanel {};

// An extension that records what it was given and stays busy until released.
class HeldExtension : public BasePanelExtension {
  public:
    // One pair of delay and duration for each call, shows and hides alike, in the order they came.
    // Release leaves it as it is; a test clears it by hand.
    std::vector<std::pair<std::optional<float>, std::optional<float>>> calls;
    int initializations = 0;
    void Initialize(IPanel* owner) override {
        // A refused initialization returns before the count, so the counter shows how often one
        // was really carried out.
        if (!BeginInitialize(owner)) return;
        ++initializations;
        isInitialized = true;
    }
    void Appear(std::optional<float> d, std::optional<float> t) override {
        calls.emplace_back(d, t);
        // Stays set until Release, and the panel's show cannot finish before that.
        isAppearing = true;
    }
    void Disappear(std::optional<float> d, std::optional<float> t) override {
        calls.emplace_back(d, t);
        isDisappearing = true;
    }
    // Clears both flags, so it ends a show or a hide without the test having to say which is
    // running.
    void Release() { isAppearing = isDisappearing = false; }
};

class PanelTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        go->AddComponent<engine::Canvas>();
        service = go->AddComponent<PanelService>();
    }
    template <class P = LoggedPanel>
    P* MakePanel(const std::string& name, bool withGroup = true) {
        // The panel wakes when this scope ends, with its canvas and group already on the object.
        // It sits below the service and gets into the registry without a call to Add.
        engine::World::BuildScope build;
        auto* go =
            engine::GameObject::CreateWith<engine::RectTransform>(name, service->transform());
        go->AddComponent<engine::Canvas>();
        if (withGroup) go->AddComponent<engine::CanvasGroup>();
        return go->AddComponent<P>();
    }
    LoggedPanel* MakeLogged(const std::string& name) {
        auto* p = MakePanel(name);
        // Set after the panel has woken. That is early enough, as Awake only subscribes and writes
        // nothing itself.
        p->log = &log;
        return p;
    }

    PanelService* service = nullptr;
    std::vector<std::string> log;
};

TEST_F(PanelTest, ShowAndHideRunTheirHooksAndEventsInOrderOverFrames) {
    auto* panel = MakeLogged("p");
    EXPECT_FALSE(panel->IsVisible());
    panel->Appear();
    // The flag and the canvas change within the call, before a frame has run.
    EXPECT_TRUE(panel->IsAppearing());
    EXPECT_TRUE(panel->Canvas()->enabled());
    engine::World::RunUntil([&] { return panel->IsVisible(); }, 10);
    EXPECT_FALSE(panel->IsAppearing());
    EXPECT_TRUE(panel->CanvasGroup()->blocksRaycasts());
    panel->Disappear();
    EXPECT_FALSE(panel->CanvasGroup()->blocksRaycasts()) << "input is released at the start";
    engine::World::RunUntil([&] { return !panel->IsDisappearing(); }, 10);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(panel->Canvas()->enabled());
    // Without extensions a show takes two frames, here 0 to 2, and the hide that starts in frame 2
    // ends in 4. The order is mirrored: at the start the hook runs before the event, at the end
    // the event runs before the hook.
    EXPECT_EQ(log, (std::vector<std::string>{"0 PreAppear", "0 OnPreAppear", "2 OnPostAppear",
                                             "2 PostAppear", "2 PreDisappear", "2 OnPreDisappear",
                                             "4 OnPostDisappear", "4 PostDisappear"}));
}

TEST_F(PanelTest, ASecondShowIsIgnoredButAShowOfAVisiblePanelRunsAgain) {
    auto* panel = MakeLogged("p");
    panel->Appear();
    // The first show is still running, so this call leaves no entry in the log.
    panel->Appear();
    engine::World::RunFrames(5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "0 OnPreAppear"), 1);
    log.clear();
    panel->Appear();
    engine::World::RunFrames(5);
    // Two hooks and two events. Being visible does not stop a new show; only a show under way
    // does.
    EXPECT_EQ(log.size(), 4u) << "the whole show again on a visible panel";
}

TEST_F(PanelTest, TheLastOfAnOverlappingShowAndHideWins) {
    auto* panel = MakeLogged("p");
    panel->Appear();
    // One frame into a show that needs two, so the hide comes before the final events.
    engine::World::Step();
    panel->Disappear();
    EXPECT_FALSE(panel->IsAppearing()) << "the show was overtaken";
    engine::World::RunFrames(6);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(panel->Canvas()->enabled());
    // Entries carry their frame, so both frames in which the show could have ended are searched.
    EXPECT_EQ(std::count(log.begin(), log.end(), "2 OnPostAppear") +
                  std::count(log.begin(), log.end(), "1 OnPostAppear"),
              0)
        << "the overtaken show ends without its final events";

    log.clear();
    // The same the other way round, on a panel that is already hidden: the hide still starts its
    // routine, and the show overtakes it after one frame. If the old hide ran to its end, it would
    // switch the canvas off under the shown panel.
    panel->Disappear();
    engine::World::Step();
    panel->Appear();
    engine::World::RunFrames(6);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(panel->Canvas()->enabled());
    EXPECT_TRUE(panel->CanvasGroup()->blocksRaycasts());
}

TEST_F(PanelTest, ShowWaitsForItsExtensionsAndSubPanelsWhichGetTheSameTimings) {
    SubPanel* sub = MakePanel<SubPanel>("sub");
    HeldExtension* ext = nullptr;
    LoggedPanel* panel = nullptr;
    {
        // Both lists have to be filled before the panel wakes, since it initializes its extensions
        // then.
        engine::World::BuildScope build;
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("p", service->transform());
        ext = go->AddComponent<HeldExtension>();
        panel = go->AddComponent<LoggedPanel>();
        panel->panels.emplace_back(sub);
        panel->extensions.emplace_back(ext);  // listed twice: on the object and in the list
    }
    // Being listed twice does not initialize the extension twice, but a show does call it once per
    // listing, hence the two calls below.
    EXPECT_EQ(ext->initializations, 1);
    panel->Appear(0.5f, 2.0f);
    EXPECT_EQ(ext->calls.size(), 2u);
    EXPECT_EQ(ext->calls[0],
              std::make_pair(std::optional<float>(0.5f), std::optional<float>(2.0f)));
    // Far more than the two frames a show needs when nothing holds it.
    engine::World::RunFrames(10);
    EXPECT_FALSE(panel->IsVisible()) << "an extension is still busy";
    ext->Release();
    engine::World::RunFrames(2);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(sub->IsVisible());

    panel->Disappear();
    ext->calls.clear();
    // The hide has reached the sub panel through its parent. A show called on the sub panel itself
    // overtakes that hide at once, even though its own delay of 1 s has yet to pass.
    sub->AppearDelayed(1.0f);
    EXPECT_FALSE(sub->IsDisappearing());
}

TEST_F(PanelTest, RegistryKeepsOneEntryAndGetReturnsTheLatest) {
    auto* a = MakePanel("a");
    auto* b = MakePanel("b");
    // The panel registered itself when it was made. Adding it again must neither make a third
    // entry nor move it behind b, which would change what Get returns.
    service->Add(a);
    EXPECT_EQ(service->Panels().size(), 2u);
    EXPECT_EQ(service->Get<LoggedPanel>(), b);
    EXPECT_EQ(service->Get<BasePanel>(), b) << "subclasses count";
    // A type with no panel gives null and false, not an error.
    EXPECT_EQ(service->Get<HiddenPanel>(), nullptr);
    EXPECT_FALSE(service->IsVisible<HiddenPanel>());
    // Acts on the panel that Get would return, so b is shown and a stays hidden.
    service->Show<LoggedPanel>();
    engine::World::RunFrames(4);
    EXPECT_TRUE(b->IsVisible());
    EXPECT_TRUE(service->IsAnyVisible());
    engine::Destroy(b->gameObject());
    // The destroyed panel has left the registry after this step, and the older one becomes the
    // latest again.
    engine::World::Step();
    EXPECT_EQ(service->Get<LoggedPanel>(), a);
}

TEST_F(PanelTest, CreatePicksTheFirstTemplateOfTheTypeAndDrawsItOnTop) {
    auto builder = [](engine::GameObject& root) { root.AddComponent<HiddenPanel>(); };
    auto templ = engine::MakeTemplate("Hidden", builder);
    // The order of the list matters: both templates are a BasePanel, and the search for one below
    // has to stop at this entry.
    service->templates.push_back(PanelTemplate::Of<SubPanel>(
        engine::MakeTemplate("Sub", [](engine::GameObject& r) { r.AddComponent<SubPanel>(); })));
    service->templates.push_back(PanelTemplate::Of<HiddenPanel>(templ));
    // Without another child the new panel would be the last sibling anyway. With this one there
    // are two children, and the created panel must have index 1.
    MakePanel("existing");
    auto* created = service->Create<HiddenPanel>(nullptr, nullptr);
    ASSERT_NE(created, nullptr);
    // No parent was passed, so the service's own transform is used.
    EXPECT_EQ(created->transform()->parent(), service->transform());
    EXPECT_EQ(created->transform()->GetSiblingIndex(), service->transform()->childCount() - 1);
    EXPECT_FALSE(created->IsVisible()) << "not shown";
    auto* first = service->Create<BasePanel>(service->Canvas());
    EXPECT_NE(dynamic_cast<SubPanel*>(first), nullptr) << "the first one that is a T";
    // The list is not empty, but no entry is of this type, so nothing is created.
    EXPECT_EQ(service->Create<LoggedPanel>(nullptr, nullptr), nullptr);
}

TEST_F(PanelTest, ATemplateIsOfItsPanelsTypeAndOfEachPublicBase) {
    struct Case {
        const char* asked;
        PanelTemplate entry;
        // Points to one instance of the template method Is, so each row can ask about a different
        // type and all rows share one loop.
        bool (PanelTemplate::*is)() const;
        bool expected;
    };
    // Is looks at the recorded panel type alone, so an entry without an object to copy is enough
    // here.
    const auto sub = PanelTemplate::Of<SubPanel>(nullptr);
    const auto subSub = PanelTemplate::Of<SubSubPanel>(nullptr);
    const auto hidden = PanelTemplate::Of<HiddenSubPanel>(nullptr);
    // The answer follows what a pointer conversion from outside would allow: up to public bases at
    // any depth, never down to a subclass, nor to a private base. An entry made without Of has no
    // type and matches nothing.
    const Case cases[] = {
        {"its own type", sub, &PanelTemplate::Is<SubPanel>, true},
        {"its base", sub, &PanelTemplate::Is<BasePanel>, true},
        {"a base's base", subSub, &PanelTemplate::Is<BasePanel>, true},
        {"a virtual interface base", subSub, &PanelTemplate::Is<IPanel>, true},
        {"the component base", subSub, &PanelTemplate::Is<engine::Component>, true},
        {"a subclass", sub, &PanelTemplate::Is<SubSubPanel>, false},
        {"a sibling", sub, &PanelTemplate::Is<HiddenPanel>, false},
        {"a private base", hidden, &PanelTemplate::Is<SubPanel>, false},
        {"no type", PanelTemplate{}, &PanelTemplate::Is<BasePanel>, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ((c.entry.*c.is)(), c.expected) << c.asked;
}

TEST_F(PanelTest, HiddenPanelHidesTenSecondsAfterEachShow) {
    auto* panel = MakePanel<HiddenPanel>("h");
    panel->Appear();
    engine::World::RunFrames(5);
    ASSERT_TRUE(panel->IsVisible());
    engine::World::RunUntil([&] { return !panel->IsVisible(); }, 2000);
    // The show starts at about time 0, so the clock reading is the delay itself: 10 s plus a
    // little for the frames of the show and the hide.
    EXPECT_NEAR(engine::Time::time(), 10.1, 0.15);
}

TEST_F(PanelTest, SetInteractableAndSetActiveReachTheGroupAndTheObject) {
    auto* panel = MakePanel("p");
    panel->SetInteractable(false);
    EXPECT_FALSE(panel->CanvasGroup()->interactable());
    panel->SetActive(false);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    auto* bare = MakePanel("bare", false);
    // The call has to cope with a null CanvasGroup, and so does the show that follows.
    bare->SetInteractable(false);  // no group: nothing to do
    bare->Appear();
    engine::World::RunFrames(4);
    EXPECT_TRUE(bare->IsVisible());
}

TEST_F(PanelTest, APanelThatIsInactiveRefusesToShowAndLaterWorks) {
    auto* panel = MakeLogged("p");
    panel->SetActive(false);
    engine::LogCapture capture;
    panel->Appear();
    panel->Disappear();
    EXPECT_TRUE(log.empty()) << "no hook runs";
    // One message for the show and one for the hide. Neither may leave a flag set, or the show
    // after SetActive(true) would be taken for a second one and ignored.
    EXPECT_EQ(capture.Count("is inactive"), 2);
    panel->SetActive(true);
    panel->Appear();
    engine::World::RunFrames(4);
    EXPECT_TRUE(panel->IsVisible());
}

TEST_F(PanelTest, ACallFromThePanelsOwnEventsOvertakesTheRunningRoutine) {
    auto* panel = MakeLogged("p");
    panel->Appear();
    engine::World::RunFrames(4);
    // The show starts while the hide is still inside its final event. When the event returns, the
    // hide has to see that it was overtaken and leave the canvas alone.
    auto token = panel->OnPostDisappear().Subscribe([&] { panel->Appear(); });
    panel->Disappear();
    engine::World::RunFrames(8);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(panel->Canvas()->enabled()) << "the hide overtaken by the show leaves it drawn";
    // Otherwise the next hide would call Appear again and the panel would not stay hidden.
    panel->OnPostDisappear().Unsubscribe(token);

    panel->Disappear();
    engine::World::RunFrames(8);
    // The opposite case: the hide comes from the first event of a show that has barely begun, and
    // the show must not carry on after the event returns.
    token = panel->OnPreAppear().Subscribe([&] { panel->Disappear(); });
    panel->Appear();
    engine::World::RunFrames(8);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(panel->Canvas()->enabled());
    EXPECT_FALSE(panel->IsAppearing());
}

TEST_F(PanelTest, SubPanelsGetExactlyTheTimingsGivenAbsentOnesIncluded) {
    HeldExtension* subExt = nullptr;
    LoggedPanel* panel = nullptr;
    {
        // MakeLogged opens a scope of its own inside this one. The outer scope lasts until the sub
        // panel is in the list, so the panel does not wake without it.
        engine::World::BuildScope build;
        auto* go =
            engine::GameObject::CreateWith<engine::RectTransform>("sub", service->transform());
        subExt = go->AddComponent<HeldExtension>();
        auto* sub = go->AddComponent<SubPanel>();
        panel = MakeLogged("p");
        panel->panels.emplace_back(sub);
    }
    using Timing = std::pair<std::optional<float>, std::optional<float>>;
    panel->Appear();
    // The extension is already busy when Appear returns, so it can be released right away and both
    // panels finish within the six frames.
    subExt->Release();
    engine::World::RunFrames(6);
    panel->Disappear(0.5f, 2.0f);
    subExt->Release();
    engine::World::RunFrames(6);
    panel->AppearDelayed(1.5f);
    // Pairs of delay and duration. An absent value arrives as absent, not as 0, so that an
    // extension can tell "use your own" from "no delay". The third pair is there without a frame
    // being run, as the parent calls its sub panels at once.
    EXPECT_EQ(
        subExt->calls,
        (std::vector<Timing>{{std::nullopt, std::nullopt}, {0.5f, 2.0f}, {1.5f, std::nullopt}}));
}

TEST_F(PanelTest, HiddenPanelShownAgainStillHidesTenSecondsAfterTheFirstShow) {
    auto* panel = MakePanel<HiddenPanel>("h");
    panel->Appear();
    engine::World::RunUntil([] { return engine::Time::time() >= 5.0f; }, 1000);
    // The second show comes at 5 s. If it restarted the countdown, the panel would hide at about
    // 15 s instead of 10.
    panel->Appear();
    // Both flags are asked, so that a moment in the middle of the second show cannot count as
    // hidden.
    engine::World::RunUntil([&] { return !panel->IsVisible() && !panel->IsAppearing(); }, 1000);
    EXPECT_NEAR(engine::Time::time(), 10.1, 0.15);
}

}  // namespace
