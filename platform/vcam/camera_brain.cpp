/*
 * Drives the real camera from the virtual ones. Enabled brains stand in a per-world list, and the
 * first to enable installs one phase handler that updates them all. An update chooses the live
 * camera, starts, advances or drops a blend, asks the live camera for its state and writes the
 * result to the transform and camera. The pose last applied is kept, because the next blend starts
 * from it.
 */
#include "vcam/camera_brain.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/core/world_context.h"
#include "engine/render/camera.h"

namespace vcam {

namespace {

// The brains update in the frame's camera-brain phase from the first one enabled on, while this
// lives.
struct Brains {
    Brains() = default;
    ~Brains() { engine::World::RemovePhaseHandler(update); }
    Brains(const Brains&) = delete;
    Brains& operator=(const Brains&) = delete;

    std::vector<engine::Ref<CameraBrain>> enabled;
    // The copy of enabled an update goes through, kept so that a steady frame allocates none.
    std::vector<engine::Ref<CameraBrain>> updating;
    // The phase handler's id; 0 means none is registered yet, which OnEnable tests.
    int update = 0;
};

Brains& B() {
    return engine::WorldContext::Get<Brains>();
}

// Highest priority; among equals the most recently enabled.
VirtualCameraBase* ChooseLive() {
    VirtualCameraBase* best = nullptr;
    for (VirtualCameraBase* c : VirtualCameraBase::ActiveCameras())
        if (!best || c->Priority > best->Priority ||
            (c->Priority == best->Priority && c->activationSequence() > best->activationSequence()))
            best = c;
    return best;
}

}  // namespace

void CameraBrain::OnEnable() {
    if (!B().update)
        B().update = engine::World::AddPhaseHandler(engine::Phase::CameraBrain, UpdateAll);
    B().enabled.push_back(this);
}

void CameraBrain::OnDisable() {
    std::erase_if(B().enabled,
                  [this](const engine::Ref<CameraBrain>& b) { return !b || b == this; });
}

void CameraBrain::UpdateAll() {
    // The loop runs over a copy, because listeners raised by an update may enable or disable
    // brains and so change the enabled list. The checks inside skip brains destroyed or disabled
    // earlier in the pass, and moving the buffer back keeps its capacity.
    auto brains = std::move(B().updating);
    brains.assign(B().enabled.begin(), B().enabled.end());
    for (auto& brain : brains)
        if (brain && brain->isActiveAndEnabled()) brain->UpdateBrain();
    brains.clear();
    B().updating = std::move(brains);
}

void CameraBrain::UpdateBrain() {
    float deltaTime =
        IgnoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    VirtualCameraBase* live = ChooseLive();
    // The second test catches a live camera that was destroyed without a successor: both pointers
    // are then null, yet hadLive_ must still be cleared.
    if (live != active_.get() || (!live && hadLive_)) {
        VirtualCameraBase* from = active_.get();
        bool blend =
            hadLive_ && live && DefaultBlend.Style != BlendStyle::Cut && DefaultBlend.Time > 0;
        active_ = live;
        hadLive_ = live != nullptr;
        if (blend) {
            blend_ = CameraBlend{from, live, DefaultBlend, 0};
            // Starting from the pose last shown, not from the old camera's state, lets a switch in
            // mid-blend go on from the mixed pose without a jump.
            blendStart_ = applied_;
        } else {
            blend_.reset();
        }
        // Raised after the new camera and blend are stored, so listeners that query the brain see
        // the new situation. Losing the last camera raises nothing.
        if (live) cameraActivated_.Invoke(from, live);
    } else if (blend_) {
        // Time moves on only from the update after the switch, so the first blended frame has
        // weight 0. With a 2 second blend and steps of 0.5, progress runs 0, 0.25, 0.5, 0.75, and
        // the fourth step ends the blend.
        blend_->TimeInBlend += deltaTime;
        if (blend_->IsComplete()) blend_.reset();
    }

    // A listener may have destroyed the camera.
    VirtualCameraBase* camera = active_.get();
    // Without a live camera the transform and lens keep their last values.
    if (!camera) return;
    camera->UpdateCameraState(deltaTime);
    Apply(blend_ ? CameraState::Lerp(blendStart_, camera->State(), blend_->BlendWeight())
                 : camera->State());
}

void CameraBrain::Apply(const CameraState& state) {
    applied_ = state;
    transform()->SetPositionAndRotation(state.Position, state.Rotation);
    if (auto* camera = GetComponent<engine::Camera>()) {
        camera->SetFieldOfView(state.Lens.FieldOfView);
        camera->SetNearClipPlane(state.Lens.NearClipPlane);
        camera->SetFarClipPlane(state.Lens.FarClipPlane);
    }
}

}  // namespace vcam
