/*
 * A test derives from UiTest, makes a canvas and hangs rectangles under its transform, then checks
 * their places with WorldBox and ExpectNear. For input it adds an event system and PointerRecorder
 * components; recorders that share one vector show the order in which events reach different
 * objects.
 */
#pragma once
// Building blocks for the UI tests: a fresh world with a 1000 x 800 screen, rectangles, an overlay
// canvas and an event system, and a component that writes down the pointer events it gets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_pointer_events.h"
#include "engine/ui/ui_rect_transform.h"
#include "support/world_fixture.h"

namespace uitest {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Each axis is compared on its own, and the checks are non-fatal, so one failure still reports the
// other axes.
inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The world-space bottom-left and top-right corners.
inline std::pair<Vector3, Vector3> WorldBox(const RectTransform* rect) {
    // The corners run round the rectangle from the bottom-left, so 0 and 2 are opposite; together
    // they describe the box fully only while it isn't rotated.
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return {corners[0], corners[2]};
}

// The defaults give a 100 x 100 rectangle centred on its parent. MakeBox fills the fields by
// position and all five are Vector2, so a changed order would still compile but misplace each box.
struct RectSpec {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
};

inline RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                               const RectSpec& spec = {}) {
    // The cast holds because CreateWith gives the object a RectTransform as its transform.
    auto* rect = static_cast<RectTransform*>(
        GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rect->SetAnchorMin(spec.anchorMin);
    rect->SetAnchorMax(spec.anchorMax);
    rect->SetPivot(spec.pivot);
    rect->SetSizeDelta(spec.sizeDelta);
    rect->SetAnchoredPosition(spec.anchoredPosition);
    return rect;
}

// A rectangle with its lower-left corner at (x, y) in its parent's lower-left-anchored space.
inline RectTransform* MakeBox(const std::string& name, engine::Transform* parent, float x, float y,
                              float width, float height) {
    // With anchors and pivot all at (0, 0), the anchored position is the corner itself and
    // sizeDelta is the size: x 10, y 20, width 100, height 50 spans (10, 20) to (110, 70).
    return MakeRect(name, parent, {{0, 0}, {0, 0}, {0, 0}, {x, y}, {width, height}});
}

class UiTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        // The base set-up goes first, so that nothing it does to the screen can replace the
        // resolution below. A derived fixture with its own SetUp has to call this one.
        WorldTest::SetUp();
        engine::Screen::SetResolution(1000, 800, 160);
    }

    engine::Canvas* MakeCanvas(const std::string& name = "Canvas") {
        return GameObject::CreateWith<RectTransform>(name)->AddComponent<engine::Canvas>();
    }
    // SetUp makes no event system, so a test that wants pointer events calls this itself.
    engine::EventSystem* MakeEventSystem() {
        return GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
};

// Writes "label.Event" for each pointer event it gets.
class PointerRecorder : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
  public:
    // The log is held by reference and must outlive the component; the label tells recorders on
    // the same log apart.
    PointerRecorder(std::vector<std::string>& log, std::string label)
        : log_(log), label_(std::move(label)) {}

    void OnPointerDown(engine::PointerEventData&) override { Write("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Write("Up"); }
    void OnPointerClick(engine::PointerEventData& data) override {
        Write("Click");
        // Holds the count of the latest click only; the log entry is plain "Click" whatever the
        // count.
        lastClickCount = data.clickCount;
    }
    void OnPointerEnter(engine::PointerEventData&) override { Write("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Write("Exit"); }
    void OnBeginDrag(engine::PointerEventData&) override { Write("BeginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Write("Drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Write("EndDrag"); }

    int lastClickCount = 0;

  private:
    // A recorder labelled "A" writes "A.Down" when pressed.
    void Write(const char* event) { log_.push_back(label_ + "." + event); }

    std::vector<std::string>& log_;
    std::string label_;
};

}  // namespace uitest
