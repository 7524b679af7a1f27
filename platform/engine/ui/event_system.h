#pragma once
// The UI event system of a scene: routes pointer input to the UI and holds its drag threshold.
//
// The touch library and the on-screen backend report pointers in screen pixels. A press goes to
// the nearest press (or click) handler up the hierarchy from the top-most hit; a release over the
// same handler clicks it; moving past the drag threshold starts a drag of the nearest drag handler
// (and takes the press away from another object). Enter and exit follow the top-most hit. A touch
// (id 0 and up) is forgotten on release; the mouse (negative ids) stays as a hovering pointer.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_pointer_events.h"

namespace engine {

class EventSystem : public Component {
  public:
    // Pixels a pointer must move before a press becomes a drag.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    // The most recently enabled event system that is still enabled.
    static EventSystem* current();

    void PointerDown(int pointerId, Vector2 screenPosition);
    void PointerMove(int pointerId, Vector2 screenPosition);
    void PointerUp(int pointerId, Vector2 screenPosition);

    // True while the pointer's last event found a raycast target under it.
    bool IsPointerOverGameObject(int pointerId) const;
    // The pointer's state while it is down (or, for the mouse, hovering); null otherwise.
    const PointerEventData* GetPointerData(int pointerId) const;
    // Every raycast target under the screen point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;

    void OnEnable() override;
    // Ends every press and drag (without clicks) and leaves what the pointers were over.
    void OnDisable() override;

  private:
    struct Pointer;
    std::shared_ptr<Pointer> Find(int pointerId) const;
    std::shared_ptr<Pointer> FindOrAdd(int pointerId);
    void Move(Pointer& pointer, Vector2 screenPosition);
    void UpdateHover(Pointer& pointer);
    void Enter(Pointer& pointer, GameObject* target);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, bool click);

    int pixelDragThreshold_ = 10;
    std::map<int, std::shared_ptr<Pointer>> pointers_;
};

}  // namespace engine
