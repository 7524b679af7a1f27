/*
 * Centres the narrower image against the wider one in a target the caller has sized, then applies
 * both writes together.
 */
#include "framework/texture_extensions.h"

namespace Lumoworks::Framework::TextureExtensions {

void CombineTextures(engine::Texture2D& combined, const engine::Texture2D& first,
                     const engine::Texture2D& second) {
    // With first 61 wide and second 100, firstX is 39 / 2 = 19 and secondX stays 0.
    int firstX = second.width() > first.width() ? (second.width() - first.width()) / 2 : 0;
    int secondX = first.width() > second.width() ? (first.width() - second.width()) / 2 : 0;
    combined.SetPixels(firstX, second.height() - 1, first.width(), first.height(),
                       first.GetPixels());
    combined.SetPixels(secondX, 0, second.width(), second.height(), second.GetPixels());
    combined.Apply();
}

}  // namespace Lumoworks::Framework::TextureExtensions
