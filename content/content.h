#pragma once
// Everything the game's content registers before the first scene: templates, then scenes.

namespace content {

void RegisterContent();

}  // namespace content
