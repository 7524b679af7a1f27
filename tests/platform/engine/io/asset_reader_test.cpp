/*
 * Feeds small JSON documents to AssetReader and checks both the field afterwards and the warnings
 * logged on the way. The shared rule is that a value of the wrong kind or range leaves the field
 * as it was and logs one warning naming its path, while a refused list item is dropped. Records
 * are read through the ReadFields overloads, which call back into the reader for each member.
 * Fields therefore start from recognisable values, so that a kept value can be told from one that
 * was read.
 */
#include "engine/io/asset_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/io/resources.h"

namespace {

using engine::AssetReader;
using nlohmann::json;

// The default level of -1 shows when a level was absent or refused: an item with a bad level but a
// good id ends as {-1, "c"}.
struct Event {
    int level = -1;
    std::string id;
    bool operator==(const Event&) const = default;
};

struct Keys {
    std::string token = "kept";
    std::vector<Event> events;
};

void ReadFields(const AssetReader& r, Event& e) {
    r.Read("level", e.level);
    r.Read("id", e.id);
}

// The context tells whether the token is read.
void ReadFields(const AssetReader& r, Keys& k, bool withToken) {
    // The extra argument of Read("Keys", keys, true) arrives here as withToken. With false the
    // token in the document is passed over and the field stays "kept".
    if (withToken) r.Read("token", k.token);
    r.Read("events", k.events);
}

// Gives the captured messages in order, and fails the calling test if one of them was logged at
// another level than warning.
std::vector<std::string> Warnings(const engine::LogCapture& capture) {
    std::vector<std::string> out;
    for (const auto& entry : capture.Entries()) {
        EXPECT_EQ(entry.level, engine::LogLevel::Warning) << entry.message;
        out.push_back(entry.message);
    }
    return out;
}

class AssetReaderTest : public ::testing::Test {
  protected:
    // Templates and resources are registered by name outside the fixture, so they are cleared here
    // to keep one test's names from being found by the next.
    void TearDown() override {
        engine::Templates::Clear();
        engine::Resources::ClearRegistered();
    }
};

TEST_F(AssetReaderTest, NestedRecordsNameTheirMembersByPath) {
    const json document = json::parse(R"({"Keys": {
        "token": "secret",
        "events": [{"level": 1, "id": "a"}, 7, {"level": "two", "id": "c"}]}})");
    engine::LogCapture capture;
    AssetReader r(document, "Asset");
    Keys keys;

    r.Read("Keys", keys, true);

    EXPECT_EQ(keys.token, "secret");
    // The two faults have different results: the item 7 is no object and is dropped, while the
    // item with the bad level stays and only that member keeps its default.
    EXPECT_EQ(keys.events, (std::vector<Event>{{1, "a"}, {-1, "c"}}));
    // The indexes count the document's items, not the results: the item called events[2] ends up
    // at position 1 of the vector.
    EXPECT_EQ(Warnings(capture),
              (std::vector<std::string>{
                  "Asset: Keys.events[1] should be an object; it is left out",
                  "Asset: Keys.events[2].level should be a 32-bit integer; it keeps its value"}));

    Keys withoutToken;
    r.Read("Keys", withoutToken, false);
    EXPECT_EQ(withoutToken.token, "kept");
    EXPECT_EQ(withoutToken.events.size(), 2u);
}

TEST_F(AssetReaderTest, ARecordOfTheWrongKindKeepsItsValue) {
    struct Case {
        json value;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"text", "Asset: Keys should be an object; it keeps its value"},
        {json::parse(R"({"events": {"level": 1}})"),
         "Asset: Keys.events should be a list; it keeps its value"},
        {nullptr, "Asset: Keys should be an object; it keeps its value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        const json document = {{"Keys", c.value}};
        engine::LogCapture capture;
        Keys keys;
        // An old event is put in first, so a reader that cleared the list before checking the kind
        // of the new value would be caught.
        keys.events = {{3, "old"}};

        AssetReader(document, "Asset").Read("Keys", keys, true);

        EXPECT_EQ(keys.events, (std::vector<Event>{{3, "old"}}));
        EXPECT_EQ(Warnings(capture), std::vector<std::string>{c.warning});
    }
}

TEST_F(AssetReaderTest, AnOptionalRecordIsNoneForNull) {
    std::optional<Event> event = Event{4, "four"};
    engine::LogCapture capture;

    // The document has no level, so the 4 already in the record survives and only the id changes.
    AssetReader(json{{"event", {{"id", "new"}}}}, "Asset").Read("event", event);
    EXPECT_EQ(event, (Event{4, "new"}));  // an object updates the record it finds

    AssetReader(json{{"event", 5}}, "Asset").Read("event", event);
    EXPECT_EQ(event, (Event{4, "new"}));
    EXPECT_EQ(capture.Count("Asset: event should be an object or null"), 1);

    AssetReader(json{{"event", nullptr}}, "Asset").Read("event", event);
    EXPECT_FALSE(event.has_value());

    // The null before this emptied the optional, so the record is built from a default Event:
    // level is 9 and the earlier id "new" does not return.
    AssetReader(json{{"event", {{"level", 9}}}}, "Asset").Read("event", event);
    EXPECT_EQ(event, (Event{9, ""}));
    // One capture spans all four reads, so this also proves that null and the two objects logged
    // nothing.
    EXPECT_EQ(capture.Entries().size(), 1u);
}

// Reads `value` into a field that starts at `start`; nothing expected means a warning.
template <class T>
void ExpectRead(const json& value, T start, std::optional<T> expected) {
    SCOPED_TRACE(value.dump());
    engine::LogCapture capture;
    T field = start;
    // The temporary document lives until the end of this statement, so it is still there while the
    // reader uses it. Splitting the line in two would need a named document.
    AssetReader(json{{"field", value}}, "Asset").Read("field", field);
    EXPECT_EQ(field, expected.value_or(start));
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "Asset: field should be"), expected ? 0 : 1);
}

TEST_F(AssetReaderTest, NumbersOutsideTheFieldsRangeKeepItsValue) {
    // This is 18446744073709551615. Cast to a signed 64-bit integer it would become -1, and cut to
    // 32 bits 4294967295; both would look valid to a range check made after the conversion.
    const json maxUnsigned = std::numeric_limits<uint64_t>::max();
    ExpectRead<int>(-7, 1, -7);
    ExpectRead<int>(2147483647, 1, 2147483647);
    // One above the largest 32-bit signed value, which the line before accepts.
    ExpectRead<int>(2147483648LL, 1, std::nullopt);
    ExpectRead<int>(maxUnsigned, 1, std::nullopt);
    // A fraction is refused, not cut down to 2.
    ExpectRead<int>(2.5, 1, std::nullopt);
    ExpectRead<int>(nullptr, 1, std::nullopt);
    ExpectRead<uint32_t>(4294967295LL, 1, 4294967295u);
    ExpectRead<uint32_t>(-1, 1, std::nullopt);
    ExpectRead<uint32_t>(maxUnsigned, 1, std::nullopt);
    // Just below the largest float, about 3.4028e38; the -1e39 that follows fits a double but not
    // a float.
    ExpectRead<float>(3.4e38, 1, 3.4e38f);
    ExpectRead<float>(-1e39, 1, std::nullopt);
    ExpectRead<float>("1", 1, std::nullopt);
    ExpectRead<double>(1e300, 1, 1e300);
    ExpectRead<engine::Vector2>(json::array({1, 2}), {}, engine::Vector2{1, 2});
    // A single component out of range refuses the whole vector, so the valid 1 must not be stored
    // either.
    ExpectRead<engine::Vector2>(json::array({1, 1e39}), {}, std::nullopt);
    ExpectRead<engine::Vector3>(json::array({1, 2}), {}, std::nullopt);
    // For plain values null is a wrong kind, unlike for optional records and references, where it
    // means none.
    ExpectRead<bool>(nullptr, true, std::nullopt);
    ExpectRead<std::string>(nullptr, "kept", std::nullopt);
}

TEST_F(AssetReaderTest, AColourMayLeaveOutItsAlphaUnlessItIsRequired) {
    // No case holds this colour, so a partly written result would differ from both the old value
    // and the expected one.
    const engine::Color start(0.5f, 0.5f, 0.5f, 0.5f);
    struct Case {
        json value;
        std::optional<engine::Color> optional;
        std::optional<engine::Color> required;
    };
    // Each case is read twice, with alpha optional and with alpha required. Only the
    // three-component list tells them apart: it gives alpha 1 in the first read and is refused in
    // the second. Two or five components, or a component beyond float range, fail both.
    const std::vector<Case> cases = {
        {json::array({0.1, 0.2, 0.3, 0.4}), engine::Color(0.1f, 0.2f, 0.3f, 0.4f),
         engine::Color(0.1f, 0.2f, 0.3f, 0.4f)},
        {json::array({0.1, 0.2, 0.3}), engine::Color(0.1f, 0.2f, 0.3f, 1), std::nullopt},
        {json::array({0.1, 0.2}), std::nullopt, std::nullopt},
        {json::array({0.1, 0.2, 0.3, 0.4, 0.5}), std::nullopt, std::nullopt},
        {json::array({0.1, 0.2, 1e39, 1}), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        const json document = {{"colour", c.value}};
        AssetReader r(document, "Asset");
        engine::LogCapture capture;
        engine::Color optional = start, required = start;

        r.Read("colour", optional);
        r.Read("colour", required, AssetReader::Alpha::Required);

        EXPECT_EQ(optional, c.optional.value_or(start));
        EXPECT_EQ(required, c.required.value_or(start));
        // Each empty expectation adds one warning: three components give 0 + 1 = 1, two components
        // give 1 + 1 = 2.
        EXPECT_EQ(capture.Count("Asset: colour should be a colour"), !c.optional + !c.required);
    }
}

TEST_F(AssetReaderTest, ReferencesAreNoneForNullOrAnEmptyName) {
    engine::Templates::Register(engine::MakeTemplate("Piece", [](engine::GameObject&) {}));
    engine::Resources::Register("Notes", "some text");
    const engine::TemplateRef piece = engine::Templates::Find("Piece");
    const engine::TextAssetRef notes = engine::Resources::LoadText("Notes");
    const engine::SpriteRef sprite = engine::Resources::LoadSprite("Icon");
    // A sprite has no list of known names: any name gives a plain sprite of that name.
    struct Case {
        json value;
        bool none;           // the references become none
        int warnings;        // else they keep their values, with these warnings
        const char* sprite;  // the sprite's name afterwards, "" for none
    };
    // The number 3 is no name, so all three reads warn and keep their references. "Unknown" makes
    // only the template and the text warn, because the sprite read accepts it and changes the
    // sprite.
    const std::vector<Case> cases = {{nullptr, true, 0, ""},
                                     {"", true, 0, ""},
                                     {3, false, 3, "Icon"},
                                     {"Unknown", false, 2, "Unknown"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        const json document = {{"field", c.value}};
        AssetReader r(document, "Asset");
        engine::LogCapture capture;
        engine::TemplateRef t = piece;
        engine::TextAssetRef text = notes;
        engine::SpriteRef s = sprite;

        r.Read("field", t);
        r.Read("field", text);
        r.Read("field", s);

        EXPECT_EQ(t, c.none ? nullptr : piece);
        EXPECT_EQ(text, c.none ? nullptr : notes);
        EXPECT_EQ(s ? s->name : "", c.sprite);
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "Asset: field should be"), c.warnings);
    }
    engine::LogCapture capture;
    engine::TemplateRef t;
    AssetReader(json{{"piece", "Unknown"}}, "Asset").Read("piece", t);
    // The message also quotes the name that was not found, which the prefix counted in the loop
    // above would not show.
    EXPECT_TRUE(
        capture.Contains("Asset: piece should be the name of a registered template, "
                         "or null (there is none named 'Unknown')"));
}

enum class Mode { Off, Slow, Fast };
constexpr engine::EnumName<Mode> kModes[] = {
    {Mode::Off, "Off"}, {Mode::Slow, "Slow"}, {Mode::Fast, "Fast"}};

TEST_F(AssetReaderTest, AnEnumerationByNameTakesOnlyTheNamesOfTheTable) {
    struct Case {
        json value;
        std::optional<Mode> expected;
    };
    // Names must match exactly, so "fast" is refused. The number 2 is refused too, although it is
    // the underlying value of Mode::Fast.
    const std::vector<Case> cases = {
        {"Fast", Mode::Fast}, {"Off", Mode::Off}, {"fast", std::nullopt}, {2, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        engine::LogCapture capture;
        // Slow is not the expected result of any case, so finding it afterwards can only mean that
        // the read left the field alone.
        Mode mode = Mode::Slow;
        AssetReader(json{{"mode", c.value}}, "Asset").ReadEnum("mode", mode, kModes);
        EXPECT_EQ(mode, c.expected.value_or(Mode::Slow));
        EXPECT_EQ(capture.Count("Asset: mode should be the name of a value"), c.expected ? 0 : 1);
    }
}

TEST_F(AssetReaderTest, AListLeavesOutTheItemsItsReaderRefuses) {
    const json document = {{"names", json::array({"a", 1, "c"})}};
    engine::LogCapture capture;
    std::vector<std::string> names = {"old"};

    AssetReader(document, "Asset").Read("names", names);

    // The items read replace the old content and are not appended to it: "old" is gone, and "a"
    // and "c" close up around the refused item.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Warnings(capture),
              std::vector<std::string>{"Asset: names[1] should be a valid item; it is left out"});
}

}  // namespace
