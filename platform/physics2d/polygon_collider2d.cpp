/*
 * Holds a collider's paths and tells the physics world when the collider comes, goes or changes;
 * no shape is built here. Enabling makes the world if needed, while disabling, destruction and
 * path edits reach only a world that already exists. An edit just marks that world dirty, so
 * several in a row are gathered into one rebuild.
 */
#include "physics2d/polygon_collider2d.h"

#include "engine/core/log.h"
#include "physics2d/physics2d_world.h"

namespace engine {

using detail::Physics2DWorld;

PolygonCollider2D::~PolygonCollider2D() {
    if (auto* world = Physics2DWorld::Existing()) world->Unregister(this);
}

void PolygonCollider2D::OnEnable() {
    Physics2DWorld::Get().Register(this);
}

void PolygonCollider2D::OnDisable() {
    if (auto* world = Physics2DWorld::Existing()) world->Unregister(this);
}

void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<size_t>(std::max(count, 0)));
    if (auto* world = Physics2DWorld::Existing()) world->Changed();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    // Being static, the empty path outlives the call, so the returned reference stays valid.
    static const std::vector<Vector2> kNone;
    if (index < 0 || index >= pathCount()) return kNone;
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0 || index >= pathCount()) {
        Log::WarningF("PolygonCollider2D on '{}': no path {} of {}", name(), index, pathCount());
        return;
    }
    paths_[static_cast<size_t>(index)] = std::move(points);
    if (auto* world = Physics2DWorld::Existing()) world->Changed();
}

}  // namespace engine
