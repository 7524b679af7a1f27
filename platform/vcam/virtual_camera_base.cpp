/*
 * Keeps the per-world list of enabled virtual cameras and spares a camera repeated work within a
 * frame. Enabling stamps a camera with a rising sequence number, resets its frame marker and lists
 * it; disabling takes it off the list. The brain reads the list to choose a camera, then asks that
 * one for its state.
 */
#include "vcam/virtual_camera_base.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world_context.h"

namespace vcam {

namespace {
struct Cameras {
    std::vector<engine::Ref<VirtualCameraBase>> enabled;
    // The last answer of ActiveCameras(), kept so that asking each frame allocates nothing.
    std::vector<VirtualCameraBase*> active;
    uint64_t sequence = 0;
};
std::vector<engine::Ref<VirtualCameraBase>>& Enabled() {
    return engine::WorldContext::Get<Cameras>().enabled;
}
uint64_t& Sequence() {
    return engine::WorldContext::Get<Cameras>().sequence;
}
}  // namespace

void VirtualCameraBase::UpdateCameraState(float deltaTime) {
    int frame = engine::Time::frameCount();
    if (frame == lastUpdateFrame_) return;
    // After an update in frame 41, one in frame 42 is continuous and one in frame 43 is not. The
    // marker -1 needs its own test, or frame 0 would seem to follow it.
    bool continuous = lastUpdateFrame_ >= 0 && lastUpdateFrame_ == frame - 1;
    // Marked before computing, so a nested call for the same camera returns early instead of
    // recursing.
    lastUpdateFrame_ = frame;
    state_ = ComputeState(deltaTime, continuous);
}

const std::vector<VirtualCameraBase*>& VirtualCameraBase::ActiveCameras() {
    auto& cameras = Enabled();
    // Dead references must go first, since the loop below dereferences each entry.
    std::erase_if(cameras, [](const engine::Ref<VirtualCameraBase>& c) { return !c; });
    auto& out = engine::WorldContext::Get<Cameras>().active;
    out.clear();
    for (auto& c : cameras)
        if (c->isActiveAndEnabled()) out.push_back(c.get());
    return out;
}

void VirtualCameraBase::OnEnable() {
    activationSequence_ = ++Sequence();
    lastUpdateFrame_ = -1;
    Enabled().push_back(this);
}

void VirtualCameraBase::OnDisable() {
    std::erase_if(Enabled(),
                  [this](const engine::Ref<VirtualCameraBase>& c) { return !c || c == this; });
}

}  // namespace vcam
