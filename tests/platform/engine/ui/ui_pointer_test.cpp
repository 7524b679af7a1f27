/*
 * Drives an event system by hand with pointer downs, moves and ups at screen points, and checks
 * which objects react and in what order. SetUp makes the event system and one canvas; MakeButton
 * adds buttons whose clicks land by name in the shared list `clicks`, while recorder components
 * write the finer event sequence to a log local to the test. Touches use ids from 0 up, the mouse
 * uses -1 for its left button and -2 for its right. Time matters just for click counts and for
 * changes picked up per frame, and it moves with World::Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_toggle.h"
#include "support/ui_fixture.h"

namespace {

using engine::Button;
using engine::Canvas;
using engine::CanvasGroup;
using engine::EventSystem;
using engine::GameObject;
using engine::Image;
using engine::PointerEventData;
using engine::RectTransform;
using engine::Vector2;
using uitest::MakeBox;
using uitest::MakeRect;
using uitest::PointerRecorder;
using Log = std::vector<std::string>;

// Takes drags only, like a scroll view.
class DragRecorder : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
  public:
    // Keeps a reference, so the log has to outlive the events sent to this component.
    explicit DragRecorder(Log& log) : log_(log) {}
    void OnBeginDrag(PointerEventData&) override { log_.push_back("BeginDrag"); }
    void OnDrag(PointerEventData& data) override {
        // Logs the horizontal movement since the previous event, cut to a whole number, not the
        // distance from the press.
        log_.push_back("Drag " + std::to_string(static_cast<int>(data.delta.x)));
    }
    void OnEndDrag(PointerEventData&) override { log_.push_back("EndDrag"); }

  private:
    Log& log_;
};

class PointerTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        // The base fixture is set up before its helpers are used to make the event system and
        // canvas.
        UiTest::SetUp();
        events = MakeEventSystem();
        canvas = MakeCanvas();
    }

    struct Counted {
        Button* button;
        int* clicks;
    };
    // A button with an image, counting its clicks.
    Button* MakeButton(const std::string& name, engine::Transform* parent, float x, float y,
                       float width = 100, float height = 100) {
        RectTransform* rect = MakeBox(name, parent, x, y, width, height);
        // The image is what a pointer hits; a button whose image is no raycast target gets no
        // press.
        rect->gameObject()->AddComponent<Image>();
        auto* button = rect->gameObject()->AddComponent<Button>();
        // The name is copied into the callback, while `clicks` is reached through the fixture,
        // which must still exist when a click arrives.
        button->onClick().Subscribe([this, name] { clicks.push_back(name); });
        return button;
    }
    // Down and up at one point with no frame step between, so no time passes within a tap.
    void Tap(Vector2 at, int pointer = 0) {
        events->PointerDown(pointer, at);
        events->PointerUp(pointer, at);
    }

    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    Log clicks;
};

TEST_F(PointerTest, ATapOnAButtonClicksItOnce) {
    EXPECT_EQ(EventSystem::current(), events);
    MakeButton("play", canvas->transform(), 100, 100);
    events->PointerDown(0, {150, 150});
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_TRUE(clicks.empty());  // clicks come on release
    events->PointerUp(0, {150, 150});
    EXPECT_EQ(clicks, Log{"play"});
    EXPECT_FALSE(events->IsPointerOverGameObject(0));  // a lifted touch is forgotten
    EXPECT_EQ(events->GetPointerData(0), nullptr);

    Tap({500, 500});  // on nothing
    EXPECT_EQ(clicks, Log{"play"});
    // Just inside the far corner of the box, which spans 100 to 200 on both axes.
    Tap({199, 199});
    EXPECT_EQ(clicks, (Log{"play", "play"}));
}

TEST_F(PointerTest, TheTopMostGraphicTakesThePress) {
    MakeButton("under", canvas->transform(), 100, 100);
    Button* over = MakeButton("over", canvas->transform(), 150, 150);
    // The boxes overlap from 150 to 200, so this point lies in both and the later sibling wins.
    Tap({175, 175});
    EXPECT_EQ(clicks, Log{"over"});
    Tap({120, 120});  // only the lower one is there
    EXPECT_EQ(clicks, (Log{"over", "under"}));

    // Sibling order is drawing order: as first sibling this button now lies beneath the other one.
    over->transform()->SetAsFirstSibling();
    Tap({175, 175});
    EXPECT_EQ(clicks.back(), "under");

    // A graphic without a handler passes the press up to the nearest handler above it.
    MakeBox("icon", over->transform(), 0, 0, 10, 10)->gameObject()->AddComponent<Image>();
    // Back on top, since "under" also covers (155, 155) and would take the press before the icon,
    // which spans 150 to 160.
    over->transform()->SetAsLastSibling();
    Tap({155, 155});
    EXPECT_EQ(clicks.back(), "over");
}

TEST_F(PointerTest, AGraphicScaledToNothingTakesNoPress) {
    MakeButton("under", canvas->transform(), 100, 100);
    Button* over = MakeButton("over", canvas->transform(), 300, 300);
    // A zero on either the x or the y axis leaves no area. Each round taps "under" and then the
    // collapsed button, so three rounds give three "under" and nothing else.
    for (engine::Vector3 scale :
         {engine::Vector3(0, 0, 0), engine::Vector3(0, 1, 1), engine::Vector3(1, 0, 1)}) {
        over->transform()->SetLocalScale(scale);
        Tap({150, 150});
        Tap({350, 350});
    }
    EXPECT_EQ(clicks, (Log{"under", "under", "under"}));
}

TEST_F(PointerTest, PressesPassThroughWhatDoesNotBlockRaycasts) {
    MakeButton("under", canvas->transform(), 100, 100);
    Button* over = MakeButton("over", canvas->transform(), 100, 100);
    auto* group = over->gameObject()->AddComponent<CanvasGroup>();
    // Each switch is set back before the next one is tried, so each tap tests one reason for
    // passing through.
    group->SetBlocksRaycasts(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, Log{"under"});

    group->SetBlocksRaycasts(true);
    over->GetComponent<Image>()->SetRaycastTarget(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, (Log{"under", "under"}));

    over->GetComponent<Image>()->SetRaycastTarget(true);
    over->gameObject()->SetActive(false);
    Tap({150, 150});
    // With the canvas off this tap hits nothing. The check below covers both taps: the third
    // "under" comes from the one before, and this one adds none.
    canvas->SetEnabled(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, (Log{"under", "under", "under"}));
    EXPECT_TRUE(events->RaycastAll({150, 150}).empty());
}

TEST_F(PointerTest, ANonInteractableGroupStopsTheButtonButNotTheEvent) {
    RectTransform* panel = MakeBox("panel", canvas->transform(), 0, 0, 500, 500);
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Button* button = MakeButton("ok", panel, 100, 100);
    Log events_;
    button->gameObject()->AddComponent<PointerRecorder>(events_, "ok");

    // Set on the panel, not on the button: the setting reaches down to the controls inside.
    group->SetInteractable(false);
    Tap({150, 150});
    EXPECT_TRUE(clicks.empty());
    // Exit comes last because a lifted touch no longer hovers over anything.
    EXPECT_FALSE(button->IsInteractable());
    // Other click handlers on the object still hear it (a sound for a disabled button).
    EXPECT_EQ(events_, (Log{"ok.Enter", "ok.Down", "ok.Up", "ok.Click", "ok.Exit"}));

    auto* inner = button->gameObject()->AddComponent<CanvasGroup>();
    // The inner group cuts the button off from the panel's group, which still is not interactable,
    // so the click goes through again.
    inner->SetIgnoreParentGroups(true);
    Tap({150, 150});
    EXPECT_EQ(clicks, Log{"ok"});

    // The button's own flag counts even when its groups allow interaction.
    button->SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, Log{"ok"});
}

TEST_F(PointerTest, AReleaseAwayFromThePressedButtonDoesNotClick) {
    MakeButton("a", canvas->transform(), 100, 100);
    MakeButton("b", canvas->transform(), 300, 100);
    // Pressed on "a" and released on "b": a click needs press and release on the same button, so
    // neither gets one.
    events->PointerDown(0, {150, 150});
    events->PointerMove(0, {350, 150});
    events->PointerUp(0, {350, 150});
    // The reverse: pressed on nothing, then released over "a" without a move in between.
    events->PointerDown(0, {600, 600});
    events->PointerUp(0, {150, 150});
    EXPECT_TRUE(clicks.empty());

    // Leaving and coming back before the release still clicks (no drag handler took over).
    events->PointerDown(0, {150, 150});
    events->PointerMove(0, {600, 600});
    events->PointerMove(0, {160, 150});
    events->PointerUp(0, {160, 150});
    EXPECT_EQ(clicks, Log{"a"});
}

TEST_F(PointerTest, ADragBeginsOnlyPastTheThreshold) {
    events->SetPixelDragThreshold(10);
    Log log;
    MakeBox("pad", canvas->transform(), 0, 0, 400, 400)
        ->gameObject()
        ->AddComponent<Image>()
        ->gameObject()
        ->AddComponent<PointerRecorder>(log, "pad");
    events->PointerDown(0, {100, 100});
    events->PointerMove(0, {105, 100});
    // The offset is (9, 4), so the distance is the root of 81 + 16, still under 10.
    events->PointerMove(0, {109, 104});  // about 9.8 pixels from the press
    EXPECT_EQ(log, (Log{"pad.Enter", "pad.Down"}));
    EXPECT_FALSE(events->GetPointerData(0)->dragging);
    // Exactly 10 from the press, though just about 4 from the last move: the distance counts from
    // the press point, and reaching the threshold is enough. This move sends both BeginDrag and
    // the first Drag, which is why two Drags are logged for two moves.
    events->PointerMove(0, {110, 100});
    events->PointerMove(0, {120, 100});
    EXPECT_TRUE(events->GetPointerData(0)->dragging);
    events->PointerUp(0, {120, 100});
    // The object that takes the drag also took the press, so the release over it still clicks.
    EXPECT_EQ(log, (Log{"pad.Enter", "pad.Down", "pad.BeginDrag", "pad.Drag", "pad.Drag", "pad.Up",
                        "pad.Click", "pad.EndDrag", "pad.Exit"}));
}

TEST_F(PointerTest, DraggingAParentTakesThePressFromTheButton) {
    Log log;
    RectTransform* list = MakeBox("list", canvas->transform(), 0, 0, 400, 400);
    list->gameObject()->AddComponent<Image>();
    // The list handles drags but no presses, so the press goes to the button and the drag to its
    // parent.
    list->gameObject()->AddComponent<DragRecorder>(log);
    Button* item = MakeButton("item", list, 100, 100);

    events->PointerDown(0, {150, 150});
    EXPECT_TRUE(item->IsPressed());
    // 15 pixels to the right starts the drag. The parent taking it cancels the press, so the
    // release over the button below must not click.
    events->PointerMove(0, {165, 150});
    EXPECT_FALSE(item->IsPressed());
    EXPECT_EQ(events->GetPointerData(0)->pointerPress, nullptr);
    // Backwards from 165 to 160, which gives the "Drag -5" entry.
    events->PointerMove(0, {160, 150});
    events->PointerUp(0, {160, 150});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(log, (Log{"BeginDrag", "Drag 15", "Drag -5", "EndDrag"}));
}

TEST_F(PointerTest, EnterAndExitFollowTheHoveringMouse) {
    Log log;
    auto hoverable = [&](const std::string& name, engine::Transform* parent, float x, float y) {
        RectTransform* rect = MakeBox(name, parent, x, y, 100, 100);
        rect->gameObject()->AddComponent<Image>();
        rect->gameObject()->AddComponent<PointerRecorder>(log, name);
        return rect;
    };
    // The areas are a from 0 to 100, b from 200 to 300 across, and c, placed inside b, from (250,
    // 50) to (350, 150).
    hoverable("a", canvas->transform(), 0, 0);
    RectTransform* b = hoverable("b", canvas->transform(), 200, 0);
    hoverable("c", b, 50, 50);

    // No press comes first: the mouse may hover, unlike a touch, whose move without a press is
    // ignored.
    events->PointerMove(-1, {50, 50});
    events->PointerMove(-1, {210, 10});
    // On c, a child of b. Entering a child does not leave its parent, so there is no b.Exit here;
    // moving off both later exits the child first.
    events->PointerMove(-1, {260, 60});
    events->PointerMove(-1, {600, 600});
    EXPECT_EQ(log, (Log{"a.Enter", "a.Exit", "b.Enter", "c.Enter", "c.Exit", "b.Exit"}));
    EXPECT_FALSE(events->IsPointerOverGameObject(-1));
    events->PointerMove(-1, {50, 50});
    EXPECT_TRUE(events->IsPointerOverGameObject(-1));
}

TEST_F(PointerTest, MouseClicksInQuickSuccessionCount) {
    Log log;
    auto* recorder = MakeBox("target", canvas->transform(), 0, 0, 100, 100)
                         ->gameObject()
                         ->AddComponent<Image>()
                         ->gameObject()
                         ->AddComponent<PointerRecorder>(log, "t");
    Tap({50, 50}, -1);
    // A gap of 0.1 seconds joins the two taps into a double click, while the 0.5 seconds below
    // start the count again at 1.
    engine::World::Step(0.1f);
    Tap({50, 50}, -1);
    EXPECT_EQ(recorder->lastClickCount, 2);
    engine::World::Step(0.5f);
    Tap({50, 50}, -1);
    EXPECT_EQ(recorder->lastClickCount, 1);
    // Right-clicks reach handlers, but buttons answer the left button only.
    MakeButton("b", canvas->transform(), 200, 0);
    Tap({250, 50}, -2);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerTest, CanvasesAreHitInSortingOrder) {
    Canvas* front = MakeCanvas("front");
    // Although "back" is made later, the higher sorting order puts "front" on top.
    front->SetSortingOrder(1);
    Canvas* back = MakeCanvas("back");
    MakeButton("front", front->transform(), 0, 0);
    MakeButton("back", back->transform(), 0, 0);
    Tap({50, 50});
    EXPECT_EQ(clicks, Log{"front"});
    front->SetSortingOrder(0);  // a tie: the later canvas in the hierarchy is on top
    Tap({50, 50});
    EXPECT_EQ(clicks.back(), "back");

    // A nested canvas that sorts by itself can rise above its root's siblings.
    RectTransform* popup =
        MakeRect("popup", front->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    Canvas* popupCanvas = popup->gameObject()->AddComponent<Canvas>();
    // Without its own sorting the nested canvas would go with "front", which now lies beneath
    // "back".
    popupCanvas->SetOverrideSorting(true);
    popupCanvas->SetSortingOrder(10);
    MakeButton("popup", popup, 0, 0);
    Tap({50, 50});
    EXPECT_EQ(clicks.back(), "popup");
    // Hits are listed from the top down. The popup comes first by its order of 10, apart from the
    // canvas that contains it, which stays last.
    auto hits = events->RaycastAll({50, 50});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name(), "popup");
    EXPECT_EQ(hits[1].gameObject->name(), "back");
    EXPECT_EQ(hits[2].gameObject->name(), "front");
}

TEST_F(PointerTest, CameraAndWorldCanvasesAreHitThroughTheirCamera) {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    // The tag is not needed by this first canvas, which gets its camera directly, but by the world
    // canvas further down.
    camera->gameObject()->SetTag("MainCamera");
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(10);
    // Centred on the canvas, 200 x 200 canvas units (pixels at scale 1).
    RectTransform* centre =
        MakeRect("centre", canvas->transform(),
                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
    centre->gameObject()->AddComponent<Image>();
    centre->gameObject()->AddComponent<Button>()->onClick().Subscribe(
        [&] { clicks.push_back("centre"); });
    // The screen centre is (500, 400) and the box reaches 100 pixels to each side: (590, 490) is
    // inside, (610, 400) is 10 pixels out.
    Tap({500, 400});
    Tap({590, 490});
    Tap({610, 400});
    EXPECT_EQ(clicks, (Log{"centre", "centre"}));
    events->PointerDown(0, {500, 400});
    EXPECT_EQ(events->GetPointerData(0)->pressEventCamera, camera);
    events->PointerUp(0, {500, 400});

    // A world-space canvas 10 units ahead, 4 units wide, seen by the main camera.
    Canvas* world = MakeCanvas("world");
    world->SetRenderMode(engine::RenderMode::WorldSpace);
    world->rectTransform()->SetSizeDelta({4, 4});
    world->transform()->SetPosition({0, 0, 5});
    MakeButton("sign", world->transform(), 0, 0, 4, 4);
    // Puts the sign above the first canvas, whose button lies under the same screen point.
    world->SetSortingOrder(1);
    Tap({500, 400});
    EXPECT_EQ(clicks.back(), "sign");
    // The world canvas has no camera of its own and depends on the tag. Once it is gone, the tap
    // falls through to "centre", whose canvas still has the camera it was given.
    camera->gameObject()->SetTag("Untagged");  // no event camera: never hit
    Tap({500, 400});
    EXPECT_EQ(clicks.back(), "centre");
}

TEST_F(PointerTest, TogglesFlipOnClick) {
    RectTransform* rect = MakeBox("toggle", canvas->transform(), 0, 0, 100, 100);
    rect->gameObject()->AddComponent<Image>();
    auto* check = MakeBox("check", rect, 10, 10, 20, 20)->gameObject()->AddComponent<Image>();
    auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
    // The check mark shows the state through its alpha: 1 for on, 0 for off.
    toggle->SetGraphic(check);
    std::vector<bool> values;
    toggle->onValueChanged().Subscribe([&](bool on) { values.push_back(on); });
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FLOAT_EQ(check->tint().a, 1);

    // Outside the check mark, which covers 10 to 30, so the toggle's own image takes the tap.
    Tap({50, 50});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FLOAT_EQ(check->tint().a, 0);
    // Changes the state and the check mark but sends no event. The single `false` in `values`
    // below is from the tap.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_FLOAT_EQ(check->tint().a, 1);
    toggle->SetIsOn(true);  // unchanged: no event
    EXPECT_EQ(values, std::vector<bool>{false});

    toggle->SetInteractable(false);
    Tap({50, 50});
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(PointerTest, ButtonTintFollowsPressAndInteractability) {
    Button* button = MakeButton("b", canvas->transform(), 0, 0);
    Image* image = button->GetComponent<Image>();
    EXPECT_EQ(button->targetGraphic(), image);
    const auto& colors = button->colors();
    EXPECT_EQ(image->tint(), colors.normalColor);
    // Press colours show at once, with no frame step before the check.
    events->PointerDown(0, {50, 50});
    EXPECT_EQ(image->tint(), colors.pressedColor);
    events->PointerUp(0, {50, 50});
    EXPECT_EQ(image->tint(), colors.normalColor);

    // A change in a group is checked after a step, unlike a press.
    button->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    engine::World::Step();
    EXPECT_EQ(image->tint(), colors.disabledColor);
    // Switched off before the group is interactable again, so nothing puts the normal colour back
    // and the disabled one remains.
    button->SetTransition(engine::Selectable::Transition::None);
    button->GetComponent<CanvasGroup>()->SetInteractable(true);
    engine::World::Step();
    EXPECT_EQ(image->tint(), colors.disabledColor);  // left alone
}

TEST_F(PointerTest, OddInputIsLoggedAndSafe) {
    engine::LogCapture log;
    Log seen;
    Button* button = MakeButton("closer", canvas->transform(), 0, 0);
    button->gameObject()->AddComponent<PointerRecorder>(seen, "closer");
    // Runs after the subscription made in MakeButton, so the name is recorded before the object is
    // destroyed.
    button->onClick().Subscribe([&] { engine::Destroy(button->gameObject()); });

    events->PointerUp(3, {50, 50});
    EXPECT_EQ(log.Count("EventSystem: pointer 3 released without a press; ignored"), 1);
    events->PointerMove(4, {50, 50});
    EXPECT_EQ(log.Count("EventSystem: touch 4 moved without a press; ignored"), 1);

    events->PointerDown(0, {50, 50});
    // The second press first ends the open one with an Up but no click, then presses again; hence
    // Up and Down in the middle of the recorded sequence, with no new Enter.
    events->PointerDown(0, {50, 50});
    EXPECT_EQ(log.Count("pointer 0 pressed again without a release"), 1);
    EXPECT_TRUE(clicks.empty());
    events->PointerUp(0, {50, 50});  // clicks; the click destroys the button
    EXPECT_EQ(clicks, Log{"closer"});
    // Tapped both before and after the frame step: a destroyed button takes no click even within
    // the frame that destroyed it.
    Tap({50, 50});
    engine::World::Step();
    Tap({50, 50});
    EXPECT_EQ(clicks, Log{"closer"});
    // The recorder after the button on the destroyed object hears no more.
    EXPECT_EQ(seen, (Log{"closer.Enter", "closer.Down", "closer.Up", "closer.Down", "closer.Up"}));
}

TEST_F(PointerTest, DisablingTheEventSystemEndsPresses) {
    Log log;
    MakeBox("pad", canvas->transform(), 0, 0, 100, 100)
        ->gameObject()
        ->AddComponent<Image>()
        ->gameObject()
        ->AddComponent<PointerRecorder>(log, "pad");
    events->PointerDown(0, {50, 50});
    // The open press is ended with Up and Exit but no Click, since the user never let go, and the
    // pointer's data is dropped.
    events->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    EXPECT_EQ(log, (Log{"pad.Enter", "pad.Down", "pad.Up", "pad.Exit"}));
    EXPECT_EQ(events->GetPointerData(0), nullptr);
}

}  // namespace
