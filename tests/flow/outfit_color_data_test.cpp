// Outfit colours: a colour is three or four numbers that fit a float; any other item is left out.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/log.h"
#include "flow/outfit_color_data.h"
#include "support/world_fixture.h"

namespace {

using Lumoworks::MiniGames::OutfitColorData;
using nlohmann::json;

class OutfitColorDataTest : public testsupport::WorldTest {};

TEST_F(OutfitColorDataTest, AColourThatIsNotThreeOrFourFloatsIsLeftOut) {
    struct Case {
        json item;
        bool kept;
    };
    // 1e39 is a valid double but lies beyond the largest float, about 3.4e38, so checking for a
    // number alone would let it through. The string "1" is not converted, and two numbers are too
    // few.
    const std::vector<Case> cases = {
        {json::array({0, 0.5, 1}), true},   {json::array({0, 0.5, 1, 0.5}), true},
        {json::array({0, 1e39, 1}), false}, {json::array({0, "1", 1}), false},
        {json::array({0, 1}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.dump());
        engine::LogCapture capture;
        const OutfitColorData data =
            OutfitColorData::FromJson({{"aiColors", json::array({c.item})}}, "Colours");
        EXPECT_EQ(data.aiColors.size(), c.kept ? 1u : 0u);
        // A refused item brings one warning that names the key and the index; a kept one brings
        // none.
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "Colours: aiColors[0] should be"),
                  c.kept ? 0 : 1);
    }
}

}  // namespace
