/*
 * Calls a callback after growing waits, which run as routines on one shared component. Start picks
 * the delay and launches Wait, and Wait clears _pending before it calls back, so the callback can
 * call Start for the next step. Stop and Reset cancel through the same _pending handle.
 */
#include "framework/ads/exponential_backoff.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "framework/lumo_log.h"
#include "tasks/awaitables.h"

namespace Lumoworks::Framework::Ads {

ExpBackoff::ExpBackoff(std::function<void()> callback, std::string name)
    : Delays{0, 1, 2, 4, 8, 16}, Callback(std::move(callback)), Name(std::move(name)) {}

ExpBackoff::~ExpBackoff() {
    // Wait uses this object's members after its delay, so the routine must not outlive it.
    Stop();
}

void ExpBackoff::Start() {
    if (isWaiting() || Delays.empty()) return;
    const float delay = Delays[_currentDelayIndex];
    // The index advances when a wait begins: a Stop during the 2 s wait leaves 4 s for the next
    // Start.
    if (_currentDelayIndex < static_cast<int>(Delays.size()) - 1) ++_currentDelayIndex;
    // A zero delay calls back inside Start, without a routine. The index has already moved, so
    // with the default delays a callback that calls Start again gets the 1 s wait.
    if (delay <= 0) {
        if (Callback) Callback();
        return;
    }
    _pending = tasks::StartRoutine(ExponentialBackoff::Instance(), Wait(delay));
}

void ExpBackoff::Reset() {
    _currentDelayIndex = 0;
    Stop();
}

void ExpBackoff::Stop() {
    _pending.Stop();
    _pending = {};
}

tasks::Task<> ExpBackoff::Wait(float delay) {
    LumoLog::Log(TAG, fmt::format("{0} will wait: {1} seconds before callback", Name, delay));
    co_await tasks::Seconds(delay);
    LumoLog::Log(TAG, fmt::format("{0} calling callback...", Name));
    // Forgotten first, so that the callback may start the next wait; it may also end this
    // back-off, so nothing of it is touched afterwards.
    _pending = {};
    std::function<void()> callback = Callback;
    if (callback) callback();
}

std::unique_ptr<ExpBackoff> ExponentialBackoff::CreateExpBackoff(std::function<void()> callback,
                                                                 std::string name) {
    return std::make_unique<ExpBackoff>(std::move(callback), std::move(name));
}

ExponentialBackoff& ExponentialBackoff::Instance() {
    if (!_instance) {
        engine::GameObject* object = engine::GameObject::Create("ExponentialBackoff");
        engine::DontDestroyOnLoad(object);
        object->AddComponent<ExponentialBackoff>();
        // Woken at once unless a build is in progress; the instance is needed now.
        if (!_instance) _instance = object->GetComponent<ExponentialBackoff>();
    }
    return *_instance;
}

void ExponentialBackoff::Awake() {
    if (!_instance) _instance = this;
}

void ExponentialBackoff::OnDestroy() {
    // Only the registered component clears the slot, after which Instance can create another.
    if (_instance == this) _instance = nullptr;
}

}  // namespace Lumoworks::Framework::Ads
