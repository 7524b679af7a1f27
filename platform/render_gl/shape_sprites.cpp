/*
 * Picks a sprite's outline from its name alone, lower-cased and searched for each round word.
 */
#include "render_gl/shape_sprites.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace render_gl {

namespace {

constexpr const char* kRoundWords[] = {"coin", "money", "icon",   "emoji",  "dot",
                                       "ball", "ring",  "circle", "loading"};
constexpr float kCornerFraction = 0.35f;

}  // namespace

SpriteShape ShapeFor(const engine::Sprite* sprite) {
    if (!sprite) return {};
    std::string name = sprite->name;
    // tolower is undefined for negative values, so bytes above 127 must pass as unsigned.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A word counts anywhere in the name: GoldCoin01 becomes goldcoin01 and matches coin.
    for (const char* word : kRoundWords)
        if (name.find(word) != std::string::npos) return {SpriteShape::Kind::Circle, 1.0f};
    return {SpriteShape::Kind::RoundedRectangle, kCornerFraction};
}

}  // namespace render_gl
