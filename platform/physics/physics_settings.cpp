/*
 * Stores and serves the settings behind Physics: gravity, the trigger default and the layer
 * matrix. All of them live in the PhysicsSettings that Settings() takes from WorldContext. The
 * matrix has one 32-bit row per layer and is kept symmetric, so LayersCollide needs to read only
 * one row.
 */
#include "physics/physics_settings.h"

#include "engine/core/log.h"
#include "engine/core/world_context.h"
#include "physics/physics.h"

namespace engine::detail {

namespace {
bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}
}  // namespace

PhysicsSettings::PhysicsSettings() {
    for (auto& row : collides)
        row = ~0u;
}

bool PhysicsSettings::LayersCollide(int a, int b) const {
    // A layer outside 0-31 has no row, so it counts as colliding with everything.
    if (!ValidLayer(a) || !ValidLayer(b)) return true;
    return (collides[a] >> b) & 1u;
}

PhysicsSettings& Settings() {
    return WorldContext::Get<PhysicsSettings>();
}

}  // namespace engine::detail

namespace engine {

using detail::Settings;

Vector3 Physics::gravity() {
    return Settings().gravity;
}

void Physics::SetGravity(Vector3 gravity) {
    // One bad component rejects the whole vector.
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) {
        Log::Warning("Physics.gravity: not a finite vector; gravity is unchanged");
        return;
    }
    Settings().gravity = gravity;
}

bool Physics::queriesHitTriggers() {
    return Settings().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    Settings().queriesHitTriggers = hit;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!detail::ValidLayer(layer1) || !detail::ValidLayer(layer2)) {
        Log::ErrorF("Physics.IgnoreLayerCollision: layers must be 0-31 (got {} and {})", layer1,
                    layer2);
        return;
    }
    auto& s = Settings();
    // For layers 1 and 3, row 1 changes bit 3 and row 3 changes bit 1; both must change or the
    // answer would depend on argument order.
    uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    if (ignore) {
        s.collides[layer1] &= ~bit2;
        s.collides[layer2] &= ~bit1;
    } else {
        s.collides[layer1] |= bit2;
        s.collides[layer2] |= bit1;
    }
    // Goes up on each accepted call, even when the bits were already as asked.
    ++s.matrixVersion;
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!detail::ValidLayer(layer1) || !detail::ValidLayer(layer2)) {
        Log::ErrorF("Physics.GetIgnoreLayerCollision: layers must be 0-31 (got {} and {})", layer1,
                    layer2);
        return false;
    }
    return !Settings().LayersCollide(layer1, layer2);
}

}  // namespace engine
