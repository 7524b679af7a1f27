/*
 * Relays the engine's pause and quit signals through events held in per-world state, so
 * subscribers need no tracker instance. Init subscribes to the engine's quitting event; Update
 * also notices when play has stopped, and DeInit treats the tracker's end as a quit. These paths
 * meet in RaiseOnQuit, which sets the flag, notifies the listeners and empties their list.
 */
#include "core/application_tracker.h"

#include "engine/core/application.h"
#include "engine/core/world_context.h"

namespace Lumoworks::ApplicationSystem {

namespace {

struct TrackerState {
    engine::Event<> onPause;
    engine::Event<> onQuit;
    bool isQuitting = false;
    engine::EventToken quittingToken = 0;
};

TrackerState& S() {
    return engine::WorldContext::Get<TrackerState>();
}

}  // namespace

engine::Event<>& ApplicationTracker::OnPause() {
    return S().onPause;
}
engine::Event<>& ApplicationTracker::OnQuit() {
    return S().onQuit;
}
bool ApplicationTracker::IsQuitting() {
    return S().isQuitting;
}
bool ApplicationTracker::IsPlaying() {
    return engine::Application::isPlaying();
}

void ApplicationTracker::Initialize() {
    Instantiate(true);
}

void ApplicationTracker::Init() {
    SingletonComponent::Init();
    S().quittingToken = engine::Application::quitting().Subscribe(RaiseOnQuit);
}

void ApplicationTracker::DeInit() {
    SingletonComponent::DeInit();
    RaiseOnQuit();
    engine::Application::quitting().Unsubscribe(S().quittingToken);
    S().quittingToken = 0;
}

void ApplicationTracker::OnApplicationPause(bool paused) {
    // Only going into pause is passed on; resuming raises nothing.
    if (paused) S().onPause.Invoke();
}

void ApplicationTracker::Update() {
    // The flag stops this from raising again each frame once quitting is known.
    if (!engine::Application::isPlaying() && !S().isQuitting) RaiseOnQuit();
}

void ApplicationTracker::RaiseOnQuit() {
    // Set before the listeners run, so IsQuitting is already true inside them. Clearing the list
    // afterwards keeps them from being called again when DeInit follows the engine's signal.
    S().isQuitting = true;
    if (S().onQuit.HasListeners()) S().onQuit.Invoke();
    S().onQuit.Clear();
}

}  // namespace Lumoworks::ApplicationSystem
