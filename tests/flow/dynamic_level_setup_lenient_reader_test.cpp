// The level setup's lenient reading of a level list.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "flow/dynamic_level_setup.h"

namespace Lumoworks::LevelSystem {

struct DynamicLevelSetupTestAccess {
    static std::optional<std::vector<std::string>> Read(std::string_view json) {
        auto entries = DynamicLevelSetup::ReadLevelIdsLeniently(json);
        if (!entries) return std::nullopt;
        std::vector<std::string> ids;
        for (const auto& entry : *entries)
            ids.push_back(entry.id);
        return ids;
    }
};

namespace {

using Ids = std::optional<std::vector<std::string>>;

TEST(DynamicLevelSetupLenientReaderTest, KeepsEveryPieceOfTheFormIdColonValue) {
    struct Case {
        const char* json;
        Ids ids;
    };
    const Case cases[] = {
        {R"([{"id": "rlgl_01"}, {"id": "rlgl_02"}])",
         std::vector<std::string>{"rlgl_01", "rlgl_02"}},
        // Not JSON, still read: the markup is dropped before the text is split.
        {"id:a, id:\"b\" ,[id:c", std::vector<std::string>{"a", "b", "c"}},
        {R"([{"id": "level one"}])", std::vector<std::string>{"levelone"}},
        {R"([{"id": ""}, {"id": "b"}])", std::vector<std::string>{"", "b"}},
        // Pieces of another name, or with more than one colon, are left out.
        {R"([{"name": "a"}, {"id": "b:c"}, {"id": "d"}, {"ID": "e"}])",
         std::vector<std::string>{"d"}},
        // A second member of the same object is a piece of its own.
        {R"([{"id": "a", "scene": "x"}])", std::vector<std::string>{"a"}},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"[]", std::nullopt},
        {"default", std::nullopt},
        {R"([{"level": "a"}])", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(DynamicLevelSetupTestAccess::Read(c.json), c.ids);
    }
}

}  // namespace
}  // namespace Lumoworks::LevelSystem
