/*
 * Passes its own game object to the engine's DontDestroyOnLoad on Awake.
 */
#include "core/dont_destroy_on_load.h"

#include "engine/core/world.h"

namespace Lumoworks::Utilities {

void DontDestroyOnLoad::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

}  // namespace Lumoworks::Utilities
