/*
 * Each trigger contact spawns its own copy of the dust effect, plays it and schedules its removal
 * by the effect's own timing.
 */
#include "minigames/red_light_green_light/dust_particle_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

void DustParticleHandler::OnTriggerEnter(engine::Collider* /*other*/) {
    if (!dustParticle) return;
    engine::GameObject* puff =
        engine::Instantiate(dustParticle, transform()->position(), engine::Quaternion::identity());
    if (!puff) return;
    auto* particles = puff->GetComponent<engine::ParticleSystem>();
    // Without a particle system there is no timing to remove the copy by, so it goes at once.
    if (!particles) {
        engine::Destroy(puff);
        return;
    }
    particles->Play();
    // Gone once a cycle's last particle has lived out its life.
    engine::Destroy(puff, particles->main().duration + particles->main().startLifetime);
}

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
