/*
 * Looks the follower up again each frame until one is found, then feeds it the target's position.
 */
#include "nav/ai_destination_setter.h"

#include "engine/core/game_object.h"
#include "nav/ai_path.h"

namespace nav {

void AIDestinationSetter::Update() {
    if (!ai_) ai_ = GetComponent<AIPath>();
    if (target && ai_) ai_->destination = target->position();
}

}  // namespace nav
