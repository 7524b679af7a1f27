/*
 * Searches the loaded scenes anew on each call, so components need no registration and no list is
 * cached.
 */
#include "core/fastlane_repositioner.h"

#include "core/irepositionable.h"
#include "engine/world.h"

namespace Lumoworks::Utilities::FastlaneRepositioner {

void RepositionForSS() {
    for (IRepositionable* component : engine::FindObjectsOfType<IRepositionable>())
        component->Reposition();
}

}  // namespace Lumoworks::Utilities::FastlaneRepositioner
