// Sprites take their size and pivot from their JSON asset when it gives them as pairs of numbers,
// their border when it gives four numbers, none negative, and their physics shapes when each
// point is such a pair.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "support/world_fixture.h"

namespace {

using nlohmann::json;

class ResourcesTest : public testsupport::WorldTest {};

// 1e39 is a valid JSON number but lies above the largest float, about 3.4e38, so that pair is
// refused just like the one holding a string.
TEST_F(ResourcesTest, ASpriteKeepsItsDefaultSizeForAPairThatIsNotTwoFloats) {
    struct Case {
        json size;
        engine::Vector2 expected;
    };
    // Read from a fresh Sprite, so the test holds whatever the default size is.
    const engine::Vector2 unset = engine::Sprite{}.size;
    const std::vector<Case> cases = {
        {json::array({30, 40.5}), {30, 40.5f}},
        {json::array({1e39, 2}), unset},
        {json::array({3, "4"}), unset},
        {json::array({3}), unset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.dump());
        // Each pass registers the same name again, and the load that follows must see the newest
        // asset. The pivot is good in each case, to show that a refused size does not spoil it.
        engine::Resources::Register("Icon", {{"size", c.size}, {"pivot", {0, 1}}});
        const engine::SpriteRef sprite = engine::Resources::LoadSprite("Icon");
        EXPECT_EQ(sprite->size, c.expected);
        EXPECT_EQ(sprite->pivot, engine::Vector2(0, 1));
    }
}

TEST_F(ResourcesTest, ASpriteTakesOnlyABorderOfFourNumbersNoneNegative) {
    struct Case {
        json border;
        engine::Vector4 expected;
    };
    const std::vector<Case> cases = {
        {json::array({1, 2, 3, 4.5}), {1, 2, 3, 4.5f}},
        {json::array({0, 0, 0, 0}), {}},
        {json::array({1, 2, -3, 4}), {}},
        {json::array({1, 2, 3}), {}},
        {json::array({1, 2, 3, "4"}), {}},
        {json(12), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.border.dump());
        engine::Resources::Register("Frame", {{"border", c.border}});
        const engine::SpriteRef sprite = engine::Resources::LoadSprite("Frame");
        EXPECT_EQ(sprite->border, c.expected);
        // A border of four zeros is accepted but counts as no border, the same result as a refused
        // one. For {1, 2, 3, 4.5} the squared length is 34.25, so hasBorder() must be true.
        EXPECT_EQ(sprite->hasBorder(), c.expected.sqrMagnitude() > 0);
    }
}

TEST_F(ResourcesTest, ASpriteCarriesItsPhysicsShapesLeavingOutThoseWithABadPoint) {
    engine::LogCapture logs;
    // Six shapes numbered from 0: 1 holds a string, 2 a point without a second number and 4 a
    // value too large for a float. Shape 3 has no points, hence no bad one, and stays as an empty
    // path. Shapes 0, 3 and 5 are therefore left, in that order.
    engine::Resources::Register(
        "Rock", {{"physicsShapes",
                  json::array({json::array({{0, 0}, {1, 0}, {0.5, 1}}),
                               json::array({{0, 0}, {1, "x"}, {0, 1}}), json::array({{2, 2}, {3}}),
                               json::array(), json::array({{-1, -1}, {1e39, 0}, {0, 1}}),
                               json::array({{5, 5}, {6, 5}, {6, 6}, {5, 6}})})}});
    const engine::SpriteRef sprite = engine::Resources::LoadSprite("Rock");
    using Path = std::vector<engine::Vector2>;
    EXPECT_EQ(
        sprite->physicsShapes,
        (std::vector<Path>{{{0, 0}, {1, 0}, {0.5f, 1}}, {}, {{5, 5}, {6, 5}, {6, 6}, {5, 6}}}));
    // The warnings count by position in the asset, not in the shortened result.
    for (int left : {1, 2, 4})
        EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "Sprite Rock: physicsShapes[" +
                                                            std::to_string(left) + "] is left out"),
                  1);
    // No asset was registered here under this name, yet a sprite comes back to read from.
    EXPECT_TRUE(engine::Resources::LoadSprite("Plain")->physicsShapes.empty());
}

}  // namespace
