#pragma once
// Pointer events of the UI: what a pointer is doing, and the interfaces components implement to
// hear about it. The event system calls only enabled components on active objects.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_raycast.h"

namespace engine {

enum class PointerButton { Left, Right, Middle };

class PointerEventData {
  public:
    // Touches count from 0; the mouse buttons are -1 (left), -2 (right), -3 (middle).
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    // Screen pixels, (0, 0) at the bottom-left.
    Vector2 position;
    // Since the last event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    // Presses in a row on the same object, each within 0.3 s of unscaled time of the last.
    int clickCount = 0;
    float clickTime = 0.0f;

    // The object under the pointer (the top-most hit), the one that took the press (a press or
    // click handler), the one the last press went to, and the one that takes drags.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    // The objects the pointer is inside, from pointerEnter up.
    std::vector<Ref<GameObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The event camera of the canvas that was pressed (null for an overlay canvas).
    Ref<Camera> pressEventCamera;

    // A release over the pressed object clicks it while this holds (a drag of another object
    // takes it away).
    bool eligibleForClick = false;
    bool dragging = false;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
