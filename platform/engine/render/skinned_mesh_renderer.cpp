/*
 * Takes the mesh's own box; the bones play no part.
 */
#include "engine/render/skinned_mesh_renderer.h"

namespace engine {

Bounds SkinnedMeshRenderer::localBounds() const {
    return mesh_ ? mesh_->bounds() : Bounds();
}

}  // namespace engine
