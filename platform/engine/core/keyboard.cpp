/*
 * Turns simulated presses and releases into per-frame key state. The Simulate calls append
 * commands to a queue in the world's State; Process, registered as an input phase handler, replays
 * them in order onto one Key record per key code, and the three getters read those records. Key
 * codes are range-checked in Queue and Find, so Process can index the array without a check of its
 * own.
 */
#include "engine/core/keyboard.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_context.h"

namespace engine {

namespace {

// Relies on the codes running from 0 without gaps and on F12 staying last; a key added after F12
// would be refused as unknown.
constexpr int kKeyCount = static_cast<int>(KeyCode::F12) + 1;

struct Command {
    KeyCode key;
    bool down;
};

struct Key {
    bool held = false;
    bool down = false;
    bool up = false;
};

void Process();

// While it lives, the keys are processed in the frame's input phase.
struct State {
    State() : input(World::AddPhaseHandler(Phase::Input, Process)) {}
    ~State() { World::RemovePhaseHandler(input); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    std::vector<Command> queue;
    std::array<Key, kKeyCount> keys{};
    // Declared last, so the queue and the keys are built before Process is registered.
    int input;
};

State& S() {
    return WorldContext::Get<State>();
}

bool Known(KeyCode key) {
    int index = static_cast<int>(key);
    return index >= 0 && index < kKeyCount;
}

// The key's name as written in the enumeration, for log lines.
std::string Name(KeyCode key) {
    int index = static_cast<int>(key);
    if (key <= KeyCode::Z) return std::string(1, static_cast<char>('A' + index));
    // The range tests depend on the enumeration's order: Alpha3 is 29 and Alpha0 is 26, which
    // gives "Alpha3".
    if (key <= KeyCode::Alpha9)
        return "Alpha" + std::to_string(index - static_cast<int>(KeyCode::Alpha0));
    if (key >= KeyCode::F1) return "F" + std::to_string(index - static_cast<int>(KeyCode::F1) + 1);
    switch (key) {
        case KeyCode::Space:
            return "Space";
        case KeyCode::Return:
            return "Return";
        case KeyCode::Escape:
            return "Escape";
        case KeyCode::Tab:
            return "Tab";
        case KeyCode::Backspace:
            return "Backspace";
        default:  // the last key before F1
            return "BackQuote";
    }
}

void Process() {
    auto& s = S();
    for (Key& k : s.keys)
        k.down = k.up = false;
    // Input made during this frame waits for the next one.
    auto queue = std::exchange(s.queue, {});
    // Walks a local copy, so a log sink that simulates a key during the warnings below cannot
    // disturb this loop.
    for (const Command& c : queue) {
        Key& k = s.keys[static_cast<size_t>(c.key)];
        if (c.down && k.held) {
            Log::WarningF("Keyboard: {} pressed again while held; ignored", Name(c.key));
            continue;
        }
        if (!c.down && !k.held) {
            Log::WarningF("Keyboard: {} released while not held; ignored", Name(c.key));
            continue;
        }
        k.held = c.down;
        (c.down ? k.down : k.up) = true;
    }
}

const Key* Find(KeyCode key) {
    return Known(key) ? &S().keys[static_cast<size_t>(key)] : nullptr;
}

void Queue(KeyCode key, bool down) {
    if (!Known(key)) {
        Log::WarningF("Keyboard: unknown key code {}; ignored", static_cast<int>(key));
        return;
    }
    S().queue.push_back({key, down});
}

}  // namespace

bool Keyboard::GetKey(KeyCode key) {
    const Key* k = Find(key);
    return k && k->held;
}

bool Keyboard::GetKeyDown(KeyCode key) {
    const Key* k = Find(key);
    return k && k->down;
}

bool Keyboard::GetKeyUp(KeyCode key) {
    const Key* k = Find(key);
    return k && k->up;
}

void Keyboard::SimulateKeyDown(KeyCode key) {
    Queue(key, true);
}

void Keyboard::SimulateKeyUp(KeyCode key) {
    Queue(key, false);
}

}  // namespace engine
