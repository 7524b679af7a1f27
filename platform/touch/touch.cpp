/*
 * Turns queued finger commands into finger state and events, once a frame. The Simulate calls only
 * append to a queue; Process, run in the input phase, ages the held fingers, replays the queue in
 * order through Down, Move and Up, then raises an update for each finger still held. Down and Up
 * tell the UI before they raise their own event, while Move raises none and shows in the update.
 * All of it works on the State kept in the world context.
 */
#include "touch/touch.h"

#include <algorithm>
#include <exception>
#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/core/world_context.h"
#include "engine/ui/event_system.h"

namespace touch {

namespace {

using engine::Vector2;

enum class Action { Down, Move, Up };

struct Command {
    Action action;
    int index;
    Vector2 position;
};

void Process();

// While it lives, the fingers are processed in the frame's input phase.
struct State {
    State() : input(engine::World::AddPhaseHandler(engine::Phase::Input, Process)) {}
    ~State() { engine::World::RemovePhaseHandler(input); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    engine::Event<const Finger&> down, update, up;
    std::vector<Command> queue;
    std::vector<Finger> fingers;
    // The lists a frame's processing goes through, kept so that a steady frame allocates none.
    std::vector<Command> processing;
    std::vector<Finger> held;
    // The event system that took each finger's press; its moves and release go there too.
    std::map<int, engine::Ref<engine::EventSystem>> ui;
    int input;
};

State& S() {
    return engine::WorldContext::Get<State>();
}

// An exception that leaves Invoke is logged and ends here, so Process goes on with its remaining
// commands and fingers.
void Raise(engine::Event<const Finger&>& event, const Finger& finger, const char* name) {
    try {
        event.Invoke(finger);
    } catch (const std::exception& e) {
        engine::Log::ErrorF("Touch: exception in an {} listener: {}", name, e.what());
    } catch (...) {
        engine::Log::ErrorF("Touch: exception in an {} listener", name);
    }
}

// The result points into the fingers vector: do not keep it across a push_back or an erase.
Finger* Find(int index) {
    auto& fingers = S().fingers;
    auto it = std::find_if(fingers.begin(), fingers.end(),
                           [index](const Finger& f) { return f.index == index; });
    return it == fingers.end() ? nullptr : &*it;
}

// The event system that took the finger's press, while it still listens.
engine::EventSystem* UiOf(int index) {
    auto it = S().ui.find(index);
    if (it == S().ui.end() || !it->second || !it->second->isActiveAndEnabled()) return nullptr;
    return it->second.get();
}

void Down(int index, Vector2 position) {
    if (Find(index)) {
        engine::Log::WarningF("Touch: finger {} pressed again while down; ignored", index);
        return;
    }
    engine::Ref<engine::EventSystem> ui = engine::EventSystem::current();
    // The UI must get the press first, because the isOverGui query below asks about this pointer.
    // The answer is then kept until the finger lifts.
    if (ui) ui->PointerDown(index, position);
    Finger finger;
    finger.index = index;
    finger.screenPosition = finger.startScreenPosition = finger.lastScreenPosition = position;
    finger.isOverGui = ui && ui->IsPointerOverGameObject(index);
    // Listed before the event is raised, so a listener already finds the finger in
    // Touch::Fingers().
    S().fingers.push_back(finger);
    S().ui[index] = ui;
    Raise(S().down, finger, "OnFingerDown");
}

void Move(int index, Vector2 position) {
    Finger* finger = Find(index);
    if (!finger) {
        engine::Log::WarningF("Touch: finger {} moved while not down; ignored", index);
        return;
    }
    finger->screenPosition = position;
    // Measured from the previous frame's position, not the previous move, so moves within a frame
    // add up: from x = 10, moves to 14 and then 20 leave a delta of 10.
    finger->screenDelta = position - finger->lastScreenPosition;
    if (engine::EventSystem* ui = UiOf(index)) ui->PointerMove(index, position);
}

void Up(int index, Vector2 position) {
    Finger* held = Find(index);
    if (!held) {
        engine::Log::WarningF("Touch: finger {} released while not down; ignored", index);
        return;
    }
    // Copied because the list entry is erased before the event is raised.
    Finger finger = *held;
    finger.screenPosition = position;
    finger.screenDelta = position - finger.lastScreenPosition;
    // Both limits are inclusive. A press and release replayed in the same frame has age 0, so
    // there only the distance decides.
    finger.tap = finger.age <= Touch::kTapSeconds &&
                 (position - finger.startScreenPosition).magnitude() <= Touch::kTapPixels;
    std::erase_if(S().fingers, [index](const Finger& f) { return f.index == index; });
    if (engine::EventSystem* ui = UiOf(index)) ui->PointerUp(index, position);
    // Erased only after PointerUp, since UiOf looks the event system up here.
    S().ui.erase(index);
    Raise(S().up, finger, "OnFingerUp");
}

void Process() {
    auto& s = S();
    float delta = engine::Time::unscaledDeltaTime();
    for (Finger& f : s.fingers) {
        // Done before the replay, so a finger that does not move reports a zero delta, and one
        // pressed this frame starts at age 0.
        f.lastScreenPosition = f.screenPosition;
        f.screenDelta = Vector2::zero();
        f.age += delta;
    }
    // Input made by the listeners below waits for the next frame.
    auto queue = std::move(s.processing);
    // The swap leaves s.queue empty, so a Simulate call from a listener cannot grow the vector
    // being iterated.
    queue.swap(s.queue);
    for (const Command& c : queue) {
        switch (c.action) {
            case Action::Down:
                Down(c.index, c.position);
                break;
            case Action::Move:
                Move(c.index, c.position);
                break;
            case Action::Up:
                Up(c.index, c.position);
                break;
        }
    }
    queue.clear();
    s.processing = std::move(queue);
    auto held = std::move(s.held);
    // A snapshot taken after the replay: a finger pressed this frame gets its down and its first
    // update together, while one pressed and released in the same frame gets no update.
    held.assign(s.fingers.begin(), s.fingers.end());
    for (const Finger& f : held)
        Raise(s.update, f, "OnFingerUpdate");
    held.clear();
    s.held = std::move(held);
}

}  // namespace

engine::Event<const Finger&>& Touch::OnFingerDown() {
    return S().down;
}

engine::Event<const Finger&>& Touch::OnFingerUpdate() {
    return S().update;
}

engine::Event<const Finger&>& Touch::OnFingerUp() {
    return S().up;
}

const std::vector<Finger>& Touch::Fingers() {
    return S().fingers;
}

void Touch::SimulateDown(int index, engine::Vector2 screenPosition) {
    S().queue.push_back({Action::Down, index, screenPosition});
}

void Touch::SimulateMove(int index, engine::Vector2 screenPosition) {
    S().queue.push_back({Action::Move, index, screenPosition});
}

void Touch::SimulateUp(int index, engine::Vector2 screenPosition) {
    S().queue.push_back({Action::Up, index, screenPosition});
}

}  // namespace touch
