#pragma once
// Lays out again every repositionable component in the loaded scenes.

namespace Lumoworks::Utilities::FastlaneRepositioner {

// Calls Reposition() on every component on an active object that implements IRepositionable.
void RepositionForSS();

}  // namespace Lumoworks::Utilities::FastlaneRepositioner
