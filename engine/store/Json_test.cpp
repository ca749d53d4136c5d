/*
 * Tests engine::Json through two sample records: what gets written, what reads back, and what is
 * refused. The FromJson and ToJson overloads sit in the records' own namespace, where
 * argument-dependent lookup can find them. One group of tests checks round trips and exact output
 * text, another checks how bad fields, bad map entries and bad whole texts are told apart. Where a
 * warning is expected, the log is cleared before each case, so a message from an earlier case
 * can't satisfy a later one.
 */
#include "engine/store/Json.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/EngineFixture.h"

namespace sample {

struct Level {
    int star = 0;
    bool rewarded = false;
};
void FromJson(const engine::Json::Value& j, Level& l) {
    engine::Json::Get(j, "star", l.star);
    engine::Json::Get(j, "rewarded", l.rewarded);
}
void ToJson(engine::Json::Value& j, const Level& l) {
    engine::Json::Put(j, "star", l.star);
    engine::Json::Put(j, "rewarded", l.rewarded);
}

// The defaults differ from zero and empty for sticker, name, volume and order, so a test can tell
// a field that was left alone from one that was reset.
struct Player {
    int sticker = 3;
    std::string name = "guest";
    double volume = 0.75;
    std::vector<int> order{1, 2};
    std::map<int, int> levelPlayCounts;
    std::map<int, Level> unlockedLevels;
};
// The key names must match those in ToJson below, or a field would silently fall back to its
// default on the way back.
void FromJson(const engine::Json::Value& j, Player& p) {
    engine::Json::Get(j, "sticker", p.sticker);
    engine::Json::Get(j, "name", p.name);
    engine::Json::Get(j, "volume", p.volume);
    engine::Json::Get(j, "order", p.order);
    engine::Json::Get(j, "levelPlayCounts", p.levelPlayCounts);
    engine::Json::Get(j, "unlockedLevels", p.unlockedLevels);
}
void ToJson(engine::Json::Value& j, const Player& p) {
    engine::Json::Put(j, "sticker", p.sticker);
    engine::Json::Put(j, "name", p.name);
    engine::Json::Put(j, "volume", p.volume);
    engine::Json::Put(j, "order", p.order);
    engine::Json::Put(j, "levelPlayCounts", p.levelPlayCounts);
    engine::Json::Put(j, "unlockedLevels", p.unlockedLevels);
}

}  // namespace sample

namespace {

using namespace engine;
using testing_support::EngineFixture;

class JsonTest : public EngineFixture {};

TEST_F(JsonTest, RecordRoundTripsWithIntKeyMapsAsDecimalStringKeys) {
    sample::Player p;
    p.sticker = 12;
    p.name = "Zoë \"quoted\"";
    p.volume = 0.1;
    p.order = {5, -3, 2147483647};
    // In the text the keys sort as strings, so "10" comes before "3" although 3 is the smaller
    // number; the text expected below depends on that.
    p.levelPlayCounts = {{3, 2}, {-1, 7}, {10, 1}};
    p.unlockedLevels = {{0, {3, true}}, {4, {1, false}}};

    std::string text = Json::Write(p);
    EXPECT_NE(text.find(R"("levelPlayCounts":{"-1":7,"10":1,"3":2})"), std::string::npos) << text;

    sample::Level level;
    level.star = 2;
    // Keys come out in alphabetical order, not in the order ToJson puts them.
    EXPECT_EQ(Json::Write(level), R"({"rewarded":false,"star":2})");
    // A float widened to double would print as 0.10000000149011612; the short form is expected,
    // and it must still convert back to exactly 0.1f.
    EXPECT_EQ(Json::Dump(Json::Make(0.1f)), "0.1");
    float f = 0;
    ASSERT_TRUE(Json::Convert(Json::Make(0.1f), f));
    EXPECT_EQ(f, 0.1f);

    sample::Player back;
    back.sticker = 0;
    ASSERT_TRUE(Json::Read(text, back));
    EXPECT_EQ(back.sticker, 12);
    EXPECT_EQ(back.name, p.name);
    EXPECT_EQ(back.volume, 0.1);
    EXPECT_EQ(back.order, p.order);
    EXPECT_EQ(back.levelPlayCounts, p.levelPlayCounts);
    // The size is asserted first because operator[] on a map inserts a default Level for a missing
    // key.
    ASSERT_EQ(back.unlockedLevels.size(), 2u);
    EXPECT_EQ(back.unlockedLevels[0].star, 3);
    EXPECT_TRUE(back.unlockedLevels[0].rewarded);
    EXPECT_EQ(back.unlockedLevels[4].star, 1);
}

// Read returns true for each of these texts: a field of the wrong type or range is not a failure
// of the record.
TEST_F(JsonTest, MissingAndMistypedFieldsKeepTheirDefaults) {
    struct Case {
        const char* text;
        int sticker;
        std::string name;
        std::vector<int> order;
    };
    // A number with a fraction part of zero counts as an int if it fits: 40.0 reads as 40 and
    // -2147483648.0 is the lowest accepted, while 2147483648.0 is one too many. 4294967296 would
    // become 0 if merely cut to 32 bits, so it must keep the 3. A list with one bad element keeps
    // the old {1, 2} rather than turning into {1}, but an empty list is a real value and replaces
    // it.
    const Case cases[] = {
        {R"({})", 3, "guest", {1, 2}},
        {R"({"sticker": 9})", 9, "guest", {1, 2}},
        {R"({"sticker": "9", "name": 4})", 3, "guest", {1, 2}},
        {R"({"sticker": 9.5})", 3, "guest", {1, 2}},
        {R"({"sticker": 40.0})", 40, "guest", {1, 2}},
        {R"({"sticker": -2147483648.0})", INT32_MIN, "guest", {1, 2}},
        {R"({"sticker": 2147483648.0})", 3, "guest", {1, 2}},
        {R"({"sticker": 1e300})", 3, "guest", {1, 2}},
        {R"({"sticker": 4294967296})", 3, "guest", {1, 2}},
        {R"({"order": [1, "x"], "name": "ann"})", 3, "ann", {1, 2}},
        {R"({"order": [], "unknown": {"a": 1}})", 3, "guest", {}},
        {R"({"levelPlayCounts": {"x": 1}})", 3, "guest", {1, 2}},
    };
    for (const Case& c : cases) {
        sample::Player p;
        EXPECT_TRUE(Json::Read(c.text, p)) << c.text;
        EXPECT_EQ(p.sticker, c.sticker) << c.text;
        EXPECT_EQ(p.name, c.name) << c.text;
        EXPECT_EQ(p.order, c.order) << c.text;
        EXPECT_TRUE(p.levelPlayCounts.empty()) << c.text;
    }
}

TEST_F(JsonTest, BadTextIsLoggedAndTheRecordKept) {
    // The texts cover broken syntax, valid JSON that is not an object, and bytes that are not
    // UTF-8.
    for (const char* text : {"", "{", "{\"sticker\": 5,}", "[1,2]", "null", "\xff\xfe"}) {
        log().Clear();
        sample::Player p;
        // 40 is not the default, so the check also shows that a failed read doesn't reset the
        // record to its defaults.
        p.sticker = 40;
        EXPECT_FALSE(Json::Read(text, p, "player_data")) << text;
        EXPECT_EQ(p.sticker, 40) << text;
        ExpectLog("Could not read player_data from JSON");
    }
}

TEST_F(JsonTest, WholeTextsAsArraysAndMaps) {
    EXPECT_EQ(Json::ReadAs<std::vector<int>>("[3, 1, 2]"), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(Json::ReadAs<std::vector<std::string>>(R"(["organic", "ads"])"),
              (std::vector<std::string>{"organic", "ads"}));
    // Here the list is the whole text, so one bad element fails the read instead of leaving a
    // default in place.
    for (const char* bad : {"[1, \"a\"]", "{\"a\": 1}", "[1,", "[2147483648]", "[1.5]"}) {
        log().Clear();
        EXPECT_FALSE(Json::ReadAs<std::vector<int>>(bad, "list_level_index")) << bad;
        ExpectLog("Could not read list_level_index from JSON");
    }

    // Strings arrive without their quotes; other values arrive as their compact JSON text.
    auto map = Json::ReadStringMap(R"({"media_source": "ads", "is_first": true, "n": 3, "o": {"x": null}})");
    ASSERT_TRUE(map);
    EXPECT_EQ((*map)["media_source"], "ads");
    EXPECT_EQ((*map)["is_first"], "true");
    EXPECT_EQ((*map)["n"], "3");
    EXPECT_EQ((*map)["o"], R"({"x":null})");

    std::string error;
    EXPECT_FALSE(Json::ReadStringMap("[1]", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Json::ReadStringMap("{\"a\":", &error));
    EXPECT_NE(error.find("parse"), std::string::npos) << error;
}

TEST_F(JsonTest, WritingInvalidUtf8FromOutsideInputDoesNotThrow) {
    sample::Player p;
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is a plain "(" and can't continue it.
    p.name = std::string("ad\xc3\x28source");
    std::string text;
    EXPECT_NO_THROW(text = Json::Write(p));
    sample::Player back;
    EXPECT_TRUE(Json::Read(text, back));
    // Only asks that some name was read; the text that replaces the bad byte is left open.
    EXPECT_NE(back.name, "guest");
}

// One bad entry of a saved map is skipped by name; the rest of the record reads, so a save never writes
// the defaults back over it.
TEST_F(JsonTest, MapsKeepEveryEntryThatReads) {
    struct Case {
        const char* text;
        std::map<int, int> counts;
        std::map<int, int> stars;
        const char* warning;  // "" when nothing is skipped
    };
    // The fourth case skips two entries, "many" for its value and 99999999999 for a key beyond
    // int, and checks the message for the latter only.
    const Case cases[] = {
        {R"({"unlockedLevels": {"1": {"star": 3}, "x": {"star": 1}, "2": {"star": 2}, "3": {"star": 3}}})",
         {},
         {{1, 3}, {2, 2}, {3, 3}},
         "Skipped the entry \"x\" of a map read from JSON: the key is not a whole number"},
        {R"({"levelPlayCounts": {"1": 5, "2": 4.0, "3": 7}})", {{1, 5}, {2, 4}, {3, 7}}, {}, ""},
        {R"({"levelPlayCounts": {"1": 5, "2": 4.5, "3": 7}})",
         {{1, 5}, {3, 7}},
         {},
         "Skipped the entry \"2\" of a map read from JSON: unexpected value 4.5"},
        {R"({"levelPlayCounts": {"1": 5, "2": "many", "99999999999": 1}})",
         {{1, 5}},
         {},
         "Skipped the entry \"99999999999\""},
        {R"({"levelPlayCounts": {"1": 5, "2": [1]}})", {{1, 5}}, {}, "unexpected value an array"},
        {R"({"unlockedLevels": {"1": {"star": 3}, "2": 7}})", {}, {{1, 3}}, "Skipped the entry \"2\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log().Clear();
        sample::Player p;
        ASSERT_TRUE(Json::Read(c.text, p));
        EXPECT_EQ(p.levelPlayCounts, c.counts);
        std::map<int, int> stars;
        // Level has no equality operator, so the maps are compared by their stars alone.
        for (auto& [n, l] : p.unlockedLevels) stars[n] = l.star;
        EXPECT_EQ(stars, c.stars);
        if (*c.warning)
            ExpectLog(c.warning);
        else
            ExpectNoLog("Skipped the entry");
    }
}

TEST_F(JsonTest, DocumentsNestedPastTheLimitAreRefusedAtTheParse) {
    // Wraps inner in depth pairs of brackets: nested(2, '[', ']') gives [[1]].
    auto nested = [](int depth, char open, char close, std::string inner = "1") {
        return std::string(depth, open) + inner + std::string(depth, close);
    };
    struct Case {
        std::string text;
        bool parses;
    };
    // The limit itself is allowed: 200 levels parse, 201 don't. The cut text holds 80000 opening
    // brackets and nothing else, and must still be refused for its depth, not for ending early. In
    // the last case an escaped quote must not be taken for the end of the string.
    const Case cases[] = {
        {nested(Json::kMaxDepth, '[', ']'), true},
        {nested(Json::kMaxDepth + 1, '[', ']'), false},
        {nested(80000, '[', ']'), false},
        {nested(80000, '[', ']').substr(0, 80000), false},  // deep and cut short
        {"{\"a\":" + nested(80000, '[', ']') + "}", false},
        // Brackets inside strings are text, not depth.
        {"{\"a\": \"" + std::string(80000, '[') + "\"}", true},
        {"[\"\\\"" + std::string(500, '{') + "\"]", true},
    };
    for (const Case& c : cases) {
        // The trace shows 30 characters and the length, since the longest texts exceed 160000
        // characters.
        SCOPED_TRACE(c.text.substr(0, 30) + "... (" + std::to_string(c.text.size()) + " chars)");
        log().Clear();
        std::string error;
        std::optional<Json::Value> v = Json::Parse(c.text, &error);
        EXPECT_EQ(v.has_value(), c.parses) << error;
        if (!c.parses) {
            EXPECT_EQ(error, "nested deeper than 200 levels");
            ExpectLog("Refused a JSON document nested deeper than 200 levels");
        }
    }
}

}  // namespace
