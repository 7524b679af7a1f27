/*
 * Builds popups from templates and checks how they are created, listed, shown, hidden and finally
 * destroyed. The fixture sets up one canvas with the panel service and another with the popup
 * service, whose template list has an order that decides the lookups by type. Popups made by the
 * popup service also register with the panel service, so the two lists are compared. Tests let
 * fades run by stepping the world on unscaled time, then read the outcome from the service or from
 * the popup itself.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "presentation/base_popup.h"
#include "presentation/fade_panel_extension.h"
#include "presentation/panel_service.h"
#include "presentation/popup_service.h"
#include "support/world_fixture.h"

namespace {

using engine::GameObject;
using engine::Time;
using engine::World;
using Lumoworks::PanelSystem::BasePanel;
using Lumoworks::PanelSystem::FadePanelExtension;
using Lumoworks::PanelSystem::PanelService;
using Lumoworks::PanelSystem::PanelTemplate;
using Lumoworks::PopupSystem::BasePopup;
using Lumoworks::PopupSystem::IPopup;
using Lumoworks::PopupSystem::PopupService;

// Tap invokes the click handlers directly, so a test needs no pointer input to reach the backdrop
// button.
class PlainPopup : public BasePopup {
  public:
    void Tap() { backgroundButton->onClick().Invoke(); }
};
// Derives from PlainPopup so that a request for PlainPopup can be met by a subclass, while
// OtherPopup can never satisfy that request.
class FancyPopup : public PlainPopup {};
class OtherPopup : public BasePopup {};

// Matched against the captured log, so a new wording in the service has to be repeated here.
constexpr const char* kMissingTemplate =
    "Popup prefab can not be found on popupPrefabs List. Please add prefab to list on "
    "PopupService!";

// A popup that fades in and out over 0.25 s, with a backdrop button.
template <class P>
engine::TemplateRef PopupTemplate(const std::string& name) {
    return engine::MakeUITemplate(name, [](GameObject& root) {
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<FadePanelExtension>();
        auto* backdrop =
            GameObject::CreateWith<engine::RectTransform>("Background", root.transform());
        auto* popup = root.AddComponent<P>();
        // The popup reaches its backdrop only through these two fields, so the builder wires them
        // by hand after adding the component.
        popup->background = backdrop->AddComponent<engine::Image>();
        popup->backgroundButton = backdrop->AddComponent<engine::Button>();
    });
}

class PopupTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto* panels = GameObject::CreateWith<engine::RectTransform>("Panels");
        panels->AddComponent<engine::Canvas>();
        panelService = panels->AddComponent<PanelService>();
        auto* popups = GameObject::CreateWith<engine::RectTransform>("Popups");
        popupCanvas = popups->AddComponent<engine::Canvas>();
        // Takes sibling index 0, so a popup that lands at index 1 is known to be placed after it
        // and drawn over it.
        GameObject::CreateWith<engine::RectTransform>("Earlier", popups->transform());
        service = popups->AddComponent<PopupService>();
        // The order matters: a request for PlainPopup passes over Other, stops at Fancy because it
        // is a PlainPopup, and never gets to Plain.
        service->popupPrefabs = {PanelTemplate::Of<OtherPopup>(PopupTemplate<OtherPopup>("Other")),
                                 PanelTemplate::Of<FancyPopup>(PopupTemplate<FancyPopup>("Fancy")),
                                 PanelTemplate::Of<PlainPopup>(PopupTemplate<PlainPopup>("Plain"))};
    }

    static void RunUnscaled(float seconds) {
        const float end = Time::unscaledTime() + seconds;
        // The small tolerance keeps rounding in the summed frame times from costing one extra
        // frame.
        World::RunUntil([end] { return Time::unscaledTime() >= end - 1e-4f; });
    }

    PanelService* panelService = nullptr;
    engine::Canvas* popupCanvas = nullptr;
    PopupService* service = nullptr;
};

TEST_F(PopupTest, CreateCopiesTheFirstTemplateOfTheTypeOnTopOfTheCanvasWithoutShowingIt) {
    PlainPopup* popup = service->Create<PlainPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(dynamic_cast<FancyPopup*>(popup), nullptr) << "a subclass's template counts";
    EXPECT_EQ(popup->transform()->parent(), popupCanvas->transform());
    EXPECT_EQ(popup->transform()->GetSiblingIndex(), 1) << "drawn over the earlier child";
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_FALSE(popup->IsAppearing());
    EXPECT_EQ(service->Popups(), std::vector<IPopup*>{popup});

    // A canvas passed to Create takes the place of the service's own canvas.
    auto* elsewhere = GameObject::CreateWith<engine::RectTransform>("Elsewhere");
    auto* other = service->Create<OtherPopup>(elsewhere->AddComponent<engine::Canvas>());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->transform()->parent(), elsewhere->transform());

    // A search of the list would have returned a FancyPopup, so the exact type check shows that
    // the given template bypasses the list.
    auto* given = service->Create<PlainPopup>(nullptr, PopupTemplate<PlainPopup>("Given"));
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(typeid(*given), typeid(PlainPopup)) << "a given template is taken as it is";
}

TEST_F(PopupTest, WithoutATemplateNothingIsMadeAndTheErrorIsLogged) {
    engine::LogCapture log;
    service->popupPrefabs.clear();
    EXPECT_EQ(service->Create<PlainPopup>(), nullptr);
    service->Show<PlainPopup>();
    // Create and Show log the error once each, which makes two.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, kMissingTemplate), 2);
    EXPECT_TRUE(service->Popups().empty());

    // A template that builds another kind of popup leaves no stray copy either.
    EXPECT_EQ(service->Create<OtherPopup>(nullptr, PopupTemplate<PlainPopup>("Wrong")), nullptr);
    EXPECT_TRUE(log.Contains("The popup template Wrong holds no"));
    // The step gives the rejected copy time to be destroyed before it is searched for by name.
    World::Step();
    EXPECT_EQ(GameObject::Find("Wrong"), nullptr);
}

TEST_F(PopupTest, PopupsAreTheRegisteredPopupsInOrderAndGetTakesTheLastOfTheType) {
    auto* first = service->Create<PlainPopup>();
    // A panel that is not a popup sits between the popups, to show that Popups() filters it out
    // while keeping the order of registration.
    GameObject::CreateWith<engine::RectTransform>("Panel", panelService->transform())
        ->AddComponent<BasePanel>();
    auto* other = service->Create<OtherPopup>();
    auto* second = service->Create<PlainPopup>();
    EXPECT_EQ(service->Popups(), (std::vector<IPopup*>{first, other, second}));
    EXPECT_EQ(panelService->Panels().size(), 4u) << "the plain panel is no popup";
    EXPECT_EQ(service->Get<PlainPopup>(), second);
    EXPECT_EQ(service->Get<OtherPopup>(), other);
    // IPopup matches all three popups, so the last one registered wins.
    EXPECT_EQ(service->Get<IPopup>(), second);
}

TEST_F(PopupTest, ShowMakesANewPopupEachTimeAndHideHidesOnlyTheLater) {
    service->Show<PlainPopup>();
    service->Show<PlainPopup>();
    // This is a snapshot of raw pointers. Once the later popup is destroyed popups[1] dangles, so
    // from then on only popups[0] may be used.
    auto popups = service->Popups();
    ASSERT_EQ(popups.size(), 2u);
    // The fade-in has had no frame to run yet, and a popup counts as visible only when it is
    // through.
    EXPECT_FALSE(service->IsAnyVisible());
    RunUnscaled(0.5f);
    EXPECT_TRUE(service->IsVisible<PlainPopup>());
    EXPECT_FALSE(service->IsVisible<OtherPopup>());

    service->Hide<PlainPopup>();
    EXPECT_TRUE(popups[1]->IsDisappearing());
    EXPECT_FALSE(popups[0]->IsDisappearing());
    // Long enough for the 0.25 s fade-out plus the 0.1 s wait before destruction, 0.35 s together.
    RunUnscaled(0.6f);
    EXPECT_EQ(service->Popups(), std::vector<IPopup*>{popups[0]}) << "the later one is gone";
    EXPECT_TRUE(service->IsAnyVisible());
}

TEST_F(PopupTest, HideAllHidesEveryPopupVisibleOrNot) {
    service->Show<PlainPopup>();
    // Created but never shown, so it is still hidden when HideAll reaches it.
    service->Create<OtherPopup>();
    RunUnscaled(0.5f);
    service->HideAll();
    for (IPopup* popup : service->Popups())
        EXPECT_TRUE(popup->IsDisappearing());
    RunUnscaled(0.6f);
    EXPECT_TRUE(service->Popups().empty());
}

TEST_F(PopupTest, AHiddenPopupIsDestroyedATenthOfASecondLaterAlsoWhileTimeStandsStill) {
    // With scaled time frozen, the fades and the destroy delay can finish only if they run on
    // unscaled time.
    Time::SetTimeScale(0);
    auto* popup = service->Create<PlainPopup>();
    popup->Appear();
    ASSERT_TRUE(World::RunUntil([&] { return popup->IsVisible(); }, 60));
    // Turns false when the popup is destroyed, which the raw pointer could not tell.
    engine::Ref<PlainPopup> ref(popup);
    popup->Disappear();
    ASSERT_TRUE(World::RunUntil([&] { return !popup->IsDisappearing(); }, 60));
    const float hidden = Time::unscaledTime();
    ASSERT_TRUE(World::RunUntil([&] { return !ref; }, 60));
    // Destruction falls on a frame boundary, so the measured delay may be off by up to one and a
    // half frames, 0.025 s.
    EXPECT_NEAR(Time::unscaledTime() - hidden, BasePopup::kDestroyDelay, 1.5f / 60);
    EXPECT_TRUE(service->Popups().empty());
}

TEST_F(PopupTest, ABackgroundTapHidesThePopup) {
    auto* popup = service->Create<PlainPopup>();
    popup->Appear();
    RunUnscaled(0.5f);
    // Taken while the popup is alive, because the raw pointer must not be touched after the wait
    // below.
    engine::Ref<PlainPopup> ref(popup);
    popup->Tap();
    EXPECT_TRUE(popup->IsDisappearing());
    RunUnscaled(0.6f);
    EXPECT_FALSE(ref);
}

}  // namespace
