// A sprite asset's physics shapes, given to a polygon collider of a body and simulated.

#include "core/polygon_collider2d_extensions.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "fuzz/fuzz_world.h"
#include "physics2d/rigidbody2d.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshWorld world;
    world.WriteAsset("Shape", data, size);
    const engine::SpriteRef sprite = engine::Resources::LoadSprite("Shape");
    auto* go = engine::GameObject::Create("Shape");
    go->AddComponent<engine::Rigidbody2D>();
    auto* collider = go->AddComponent<engine::PolygonCollider2D>();
    Lumoworks::PolygonCollider2DExtensions::UpdatePhysicsShape(collider, sprite.get());
    engine::World::Step(0.02f);
    return 0;
}
