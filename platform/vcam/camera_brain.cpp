/*
 * Chooses one live virtual camera per frame and drives the real camera from it. A single phase
 * handler walks the enabled brains; each picks its camera, starts or advances a blend, updates the
 * live camera and applies the result. Only the live camera is updated here, so a blend runs from a
 * stored pose towards a moving one.
 */
#include "vcam/camera_brain.h"

#include <algorithm>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/world.h"

namespace vcam {

namespace {

std::vector<engine::Ref<CameraBrain>>& Brains() {
    static std::vector<engine::Ref<CameraBrain>> brains;
    return brains;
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
    static bool installed = false;
    if (!installed) {
        installed = true;
        engine::World::AddPhaseHandler(engine::Phase::CameraBrain, UpdateAll);
    }
    Brains().push_back(this);
}

void CameraBrain::OnDisable() {
    std::erase_if(Brains(), [this](const engine::Ref<CameraBrain>& b) { return !b || b == this; });
}

void CameraBrain::UpdateAll() {
    // Walks a copy, because listeners called during an update may enable or disable brains and so
    // change the list.
    auto brains = Brains();
    for (auto& brain : brains)
        if (brain && brain->isActiveAndEnabled()) brain->UpdateBrain();
}

void CameraBrain::UpdateBrain() {
    float deltaTime =
        IgnoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    VirtualCameraBase* live = ChooseLive();
    // active_ reads null both when nothing was live and when the live camera is gone. hadLive_
    // tells the two apart, so losing the camera without a successor still ends a running blend.
    if (live != active_.get() || (!live && hadLive_)) {
        VirtualCameraBase* from = active_.get();
        bool blend =
            hadLive_ && live && DefaultBlend.Style != BlendStyle::Cut && DefaultBlend.Time > 0;
        active_ = live;
        hadLive_ = live != nullptr;
        if (blend) {
            blend_ = CameraBlend{from, live, DefaultBlend, 0};
            // Starts from the last applied pose, not the outgoing camera's state, so a change in
            // the middle of a blend does not jump.
            blendStart_ = applied_;
        } else {
            blend_.reset();
        }
        if (live) cameraActivated_.Invoke(from, live);
    } else if (blend_) {
        blend_->TimeInBlend += deltaTime;
        if (blend_->IsComplete()) blend_.reset();
    }

    // A listener may have destroyed the camera.
    VirtualCameraBase* camera = active_.get();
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
