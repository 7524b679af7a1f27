/*
 * Asks the engine for the IRepositionable components and repositions them one after another, in
 * the order the search returns them.
 */
#include "core/fastlane_repositioner.h"

#include "core/irepositionable.h"
#include "engine/core/world.h"

namespace Lumoworks::Utilities::FastlaneRepositioner {

void RepositionForSS() {
    for (IRepositionable* component : engine::FindObjectsOfType<IRepositionable>())
        component->Reposition();
}

}  // namespace Lumoworks::Utilities::FastlaneRepositioner
