/*
 * Holds three finger event subscriptions as one unit, tracked by their tokens; Bind drops the old
 * set before it subscribes the new one.
 */
#include "touch/finger_binding.h"

#include <utility>

#include "touch/touch.h"

namespace touch {

void FingerBinding::Bind(const engine::LifeToken& owner, Handler down, Handler update,
                         Handler up) {
    Unbind();
    down_ = Touch::OnFingerDown().Subscribe(owner, std::move(down));
    update_ = Touch::OnFingerUpdate().Subscribe(owner, std::move(update));
    up_ = Touch::OnFingerUp().Subscribe(owner, std::move(up));
}

void FingerBinding::Unbind() {
    // Token 0 means not subscribed, so a repeated call does nothing.
    if (down_) Touch::OnFingerDown().Unsubscribe(down_);
    if (update_) Touch::OnFingerUpdate().Unsubscribe(update_);
    if (up_) Touch::OnFingerUp().Unsubscribe(up_);
    down_ = update_ = up_ = 0;
}

}  // namespace touch
