/*
 * Turns presses, moves and releases of pointers into handler calls on game objects. PointerDown,
 * PointerMove and PointerUp go through Move, which raycasts at the new position and sends the exit
 * and enter calls; press, drag and release then work from that fresh result. What a pointer is
 * doing is kept by id in pointers_ between calls. Handlers may run any code, even destroy objects
 * or disable this system, so objects remembered between calls are held as Ref and a pointer in use
 * as shared_ptr.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/core/world_context.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

namespace {
struct Instances {
    // In the order they were enabled; the last one is current, and disabling it makes the one
    // before it current again.
    std::vector<Ref<EventSystem>> enabled;
};

std::vector<Ref<EventSystem>>& Enabled() {
    return WorldContext::Get<Instances>().enabled;
}

// Seconds of unscaled time between presses that count as one series of clicks.
constexpr float kMultiClickTime = 0.3f;

// Calls each enabled handler on the active object, as its component's code (World::OwnerScope);
// true when it has one. Handlers that go away while others run are skipped.
template <class Handler, class Call>
bool Execute(GameObject* object, Call call) {
    if (!object || !object->alive()) return false;
    // Gathered before the first call, because a handler may add or remove components and so upset
    // a loop over components().
    std::vector<std::pair<Ref<Component>, Handler*>> handlers;
    for (auto& c : object->components())
        if (c->alive() && c->isActiveAndEnabled())
            if (auto* h = ComponentCast<Handler>(c.get())) handlers.emplace_back(c.get(), h);
    for (auto& [component, handler] : handlers)
        if (component && component->isActiveAndEnabled()) {
            World::OwnerScope owner(component.get());
            call(*handler);
        }
    return !handlers.empty();
}

template <class Handler>
bool HasHandler(const GameObject* object) {
    for (auto& c : object->components())
        if (c->alive() && c->isActiveAndEnabled() && ComponentCast<Handler>(c.get())) return true;
    return false;
}

// The nearest object from the start up the hierarchy with an enabled handler.
template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
    if (!start || !start->alive()) return nullptr;
    for (Transform* t = start->transform(); t; t = t->parent())
        if (HasHandler<Handler>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Calls the nearest object that handles the event and returns it, so that PointerDown can remember
// who took the press; null when nobody did.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call call) {
    GameObject* target = GetEventHandler<Handler>(start);
    if (target) Execute<Handler>(target, call);
    return target;
}

// Other ids, touches from 0 up included, count as the left button.
PointerButton ButtonOf(int pointerId) {
    if (pointerId == -2) return PointerButton::Right;
    if (pointerId == -3) return PointerButton::Middle;
    return PointerButton::Left;
}
}  // namespace

struct EventSystem::Pointer {
    PointerEventData data;
    bool placed = false;  // has a position
    bool pressed = false;
};

EventSystem* EventSystem::current() {
    auto& list = Enabled();
    std::erase_if(list, [](const Ref<EventSystem>& r) { return !r; });
    return list.empty() ? nullptr : list.back().get();
}

void EventSystem::OnEnable() {
    Enabled().push_back(Ref<EventSystem>(this));
}

void EventSystem::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
    // Emptied first: the handlers called below may come back into this system, and must not alter
    // the map being looped over.
    auto pointers = std::exchange(pointers_, {});
    for (auto& [id, pointer] : pointers) {
        // A press cut short gets its pointer up and end of drag, but no click.
        if (pointer->pressed) Release(*pointer, false);
        Enter(*pointer, nullptr);
    }
}

std::shared_ptr<EventSystem::Pointer> EventSystem::Find(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second;
}

std::shared_ptr<EventSystem::Pointer> EventSystem::FindOrAdd(int pointerId) {
    auto& slot = pointers_[pointerId];
    if (!slot) {
        slot = std::make_shared<Pointer>();
        slot->data.pointerId = pointerId;
        slot->data.button = ButtonOf(pointerId);
    }
    return slot;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    return RaycastGraphics(screenPosition);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto pointer = Find(pointerId);
    return pointer && pointer->data.pointerEnter;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto pointer = Find(pointerId);
    return pointer ? &pointer->data : nullptr;
}

void EventSystem::PointerDown(int pointerId, Vector2 screenPosition) {
    auto pointer = FindOrAdd(pointerId);
    if (pointer->pressed) {
        Log::Warning(fmt::format(
            "EventSystem: pointer {} pressed again without a release; the earlier press ends "
            "without a click",
            pointerId));
        Release(*pointer, false);
    }
    // Comes before the press is recorded, so enter handlers run ahead of OnPointerDown and the
    // raycast belongs to this position.
    Move(*pointer, screenPosition);
    PointerEventData& data = pointer->data;
    pointer->pressed = true;
    data.pressPosition = screenPosition;
    data.eligibleForClick = true;
    data.dragging = false;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    Graphic* graphic = data.pointerCurrentRaycast.graphic.get();
    Canvas* canvas = graphic ? graphic->canvas() : nullptr;
    data.pressEventCamera = canvas ? canvas->eventCamera() : nullptr;

    // Held as Ref because OnPointerDown may destroy the object, and the lookups below use it
    // again.
    Ref<GameObject> over = data.pointerCurrentRaycast.gameObject;
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        over.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not presses still has to be remembered, or Release could
    // not click it.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over.get());
    float now = Time::unscaledTime();
    // Compares with the time of the press before, so it must run before clickTime is set. Presses
    // at 10.0 and 10.2 on one object count 1 and 2; another at 10.6 starts again at 1.
    bool series =
        pressed && pressed == data.lastPress.get() && now - data.clickTime < kMultiClickTime;
    data.clickCount = series ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // Chosen once at the press, so the drag stays with this object wherever the pointer goes.
    data.pointerDrag = GetEventHandler<IDragHandler>(over.get());
}

void EventSystem::PointerMove(int pointerId, Vector2 screenPosition) {
    auto pointer = Find(pointerId);
    // A touch exists only from press to release, while the negative ids may hover without a press
    // and are added on their first move.
    if (!pointer && pointerId >= 0) {
        Log::Warning(
            fmt::format("EventSystem: touch {} moved without a press; ignored", pointerId));
        return;
    }
    if (!pointer) pointer = FindOrAdd(pointerId);
    Move(*pointer, screenPosition);
    // Tested after Move, whose hover handlers may have disabled this system and thereby released
    // the pointer.
    if (pointer->pressed) Drag(*pointer);
}

void EventSystem::PointerUp(int pointerId, Vector2 screenPosition) {
    auto pointer = Find(pointerId);
    if (!pointer || !pointer->pressed) {
        Log::Warning(
            fmt::format("EventSystem: pointer {} released without a press; ignored", pointerId));
        return;
    }
    // Moving first lets Release judge the click by what lies under the pointer where it is let go.
    Move(*pointer, screenPosition);
    Release(*pointer, true);
    if (pointerId >= 0) {
        // A lifted touch hovers over nothing, so it leaves its objects and its data is dropped;
        // other pointers keep hovering.
        Enter(*pointer, nullptr);
        // The exit handlers may have removed this pointer or put a new one under the same id; the
        // check keeps a new one from being erased.
        if (Find(pointerId) == pointer) pointers_.erase(pointerId);
    }
}

void EventSystem::Move(Pointer& pointer, Vector2 screenPosition) {
    PointerEventData& data = pointer.data;
    // The first position has nothing to be measured from, so it gives no movement.
    data.delta = pointer.placed ? screenPosition - data.position : Vector2::zero();
    data.position = screenPosition;
    pointer.placed = true;
    UpdateHover(pointer);
}

void EventSystem::UpdateHover(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    std::vector<RaycastResult> hits = RaycastAll(data.position);
    // The first hit is the target; with no hits the target is null, and Enter then ends the hover.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    Enter(pointer, data.pointerCurrentRaycast.gameObject.get());
}

void EventSystem::Enter(Pointer& pointer, GameObject* target) {
    PointerEventData& data = pointer.data;
    GameObject* old = data.pointerEnter.get();
    // A null target goes on even if the old one is null too, so that objects still in hovered get
    // their exit.
    if (target && old == target) return;
    // Objects under both the old and the new target neither leave nor enter.
    Transform* common = nullptr;
    // From panel/a to panel/b the common object is the panel: a leaves, b enters and the panel
    // hears nothing.
    for (Transform* t = old && target ? old->transform() : nullptr; t && !common; t = t->parent())
        if (target->transform()->IsChildOf(t)) common = t;
    // Leaving: from the old target up, innermost first.
    std::vector<Ref<GameObject>> leaving, entering;
    for (Transform* t = old ? old->transform() : nullptr; t && t != common; t = t->parent())
        leaving.emplace_back(t->gameObject());
    // Whatever else is hovered goes too when there is nothing left under the pointer or the old
    // target is gone.
    if (!old || !target)
        for (auto& h : data.hovered)
            if (h && std::find(leaving.begin(), leaving.end(), h) == leaving.end())
                leaving.push_back(h);
    for (Transform* t = target ? target->transform() : nullptr; t && t != common; t = t->parent())
        entering.emplace_back(t->gameObject());

    auto exit = [&](IPointerExitHandler& h) { h.OnPointerExit(data); };
    for (auto& g : leaving) {
        // Taken off the list before its handler runs, so OnPointerExit no longer finds the object
        // in hovered.
        std::erase(data.hovered, g);
        Execute<IPointerExitHandler>(g.get(), exit);
    }
    if (!target) data.hovered.clear();
    // Set between the two loops: exit handlers still see the old target in pointerEnter, enter
    // handlers the new one.
    data.pointerEnter = target;
    auto enter = [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); };
    for (auto& g : entering) {
        data.hovered.push_back(g);
        Execute<IPointerEnterHandler>(g.get(), enter);
    }
}

void EventSystem::Drag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    if (!data.pointerDrag) return;
    if (!data.dragging) {
        auto threshold = static_cast<float>(pixelDragThreshold_);
        // Squares are compared to avoid a root. With a threshold of 10, a move of (6, 7) gives 85
        // and is no drag yet; (6, 8) gives 100 and starts one.
        if ((data.position - data.pressPosition).sqrMagnitude() < threshold * threshold) return;
        Execute<IBeginDragHandler>(data.pointerDrag.get(),
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the call, so dragging is still false in OnBeginDrag. The same move goes on to
        // send the first OnDrag.
        data.dragging = true;
    }
    // A drag of another object takes the press away from the pressed one.
    if (GameObject* press = data.pointerPress.get(); press && press != data.pointerDrag.get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(Pointer& pointer, bool click) {
    PointerEventData& data = pointer.data;
    // Kept as Ref because OnPointerUp may destroy the object; the click below is then skipped.
    Ref<GameObject> press = data.pointerPress;
    Execute<IPointerUpHandler>(press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler =
        GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.get());
    // A click needs the pressed object to be the nearest click handler under the pointer now, so
    // sliding off a button before letting go cancels it.
    if (click && press && press.get() == clickHandler && data.eligibleForClick)
        Execute<IPointerClickHandler>(press.get(),
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    data.eligibleForClick = false;
    // The next PointerDown compares with this to count a series. It is null after a drag took the
    // press away, which breaks the series.
    data.lastPress = press;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.get(),
                                 [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Reset after the up, click and end of drag calls, so their handlers can still tell from
    // dragging that a drag took place.
    data.dragging = false;
    data.pointerDrag = nullptr;
    pointer.pressed = false;
}

}  // namespace engine
