#pragma once
// Stacks two images into one: the first above, the second below.

#include "engine/render/texture.h"

namespace Lumoworks::Framework::TextureExtensions {

// Writes first with its lower-left corner at (half the width difference when second is wider,
// second's height - 1), then second at (half the width difference when first is wider, 0);
// where they overlap second wins. Pixels outside combined are dropped.
void CombineTextures(engine::Texture2D& combined, const engine::Texture2D& first,
                     const engine::Texture2D& second);

}  // namespace Lumoworks::Framework::TextureExtensions
