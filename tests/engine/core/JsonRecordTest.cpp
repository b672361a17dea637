/*
 * Checks how records turn into JSON text and back. Each record lists its members in a Fields
 * method, and that one list drives both directions: Write emits members in the order of the calls,
 * and Read finds them by the same names. A read either succeeds as a whole, with absent members
 * keeping their defaults, or fails with an error and leaves the record as it was. Floats must come
 * back bit for bit, damaged UTF-8 is repaired instead of refused, and nesting is limited on
 * reading but not on writing.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/base/JsonText.h"
#include "engine/core/JsonRecord.h"

using namespace engine;
using engine::JsonRecord::Json;

namespace {

struct Progress {
    int LevelIndex = 0;
    bool IsUnlocked = false;
    // The strings are the keys in the text. If one is changed, text written earlier is read as
    // lacking that member, and the default stays.
    void Fields(FieldVisitor& v) {
        v.Field("LevelIndex", LevelIndex);
        v.Field("IsUnlocked", IsUnlocked);
    }
    bool operator==(const Progress&) const = default;
};

// Declared in an order that is neither alphabetical nor by type, so any reordering shows.
struct Profile {
    bool isNoAd = false;
    std::string startTimeString;
    bool isVibrationOn = true;
    int coins = 10;
    float volume = 0.75f;
    std::vector<Progress> LevelProgress;
    void Fields(FieldVisitor& v) {
        v.Field("isNoAd", isNoAd);
        v.Field("startTimeString", startTimeString);
        v.Field("isVibrationOn", isVibrationOn);
        v.Field("coins", coins);
        v.Field("volume", volume);
        v.Field("LevelProgress", LevelProgress);
    }
    bool operator==(const Profile&) const = default;
};

struct Box {
    float value = 0;
    void Fields(FieldVisitor& v) { v.Field("value", value); }
};

struct TextBox {
    std::string text;
    int after = 0;
    void Fields(FieldVisitor& v) {
        v.Field("text", text);
        v.Field("after", after);
    }
};

// The third value is 5, not 2, so the tests can tell an enum written by value from one written by
// position.
enum class Mood { Calm = 0, Happy = 1, Grumpy = 5 };
}  // namespace
ENGINE_ENUM(Mood, {"Calm", 0}, {"Happy", 1}, {"Grumpy", 5});
namespace {

struct Look {
    Vector2 offset;
    Color tint;
    Mood mood = Mood::Calm;
    Progress best;
    std::vector<std::string> tags;
    void Fields(FieldVisitor& v) {
        v.Field("offset", offset);
        v.Field("tint", tint);
        v.Field("mood", mood);
        v.Field("best", best);
        v.Field("tags", tags);
    }
};

// Five of the six fields differ from their defaults, so a Read that skipped one of them would
// show; isVibrationOn keeps its default. kSampleText is this record as text, and the two have to
// change together.
Profile SampleProfile() {
    Profile p;
    p.isNoAd = true;
    p.startTimeString = "2024-03-01 10:00:00";
    p.coins = -42;
    p.volume = 0.1f;
    p.LevelProgress = {{0, true}, {1, false}, {7, true}};
    return p;
}

constexpr const char* kSampleText =
    R"({"isNoAd":true,"startTimeString":"2024-03-01 10:00:00","isVibrationOn":true,"coins":-42,"volume":0.1,)"
    R"("LevelProgress":[{"LevelIndex":0,"IsUnlocked":true},{"LevelIndex":1,"IsUnlocked":false},)"
    R"({"LevelIndex":7,"IsUnlocked":true}]})";

TEST(JsonRecord, WritesFieldsInDeclarationOrderCompactly) {
    EXPECT_EQ(JsonRecord::Write(SampleProfile()), kSampleText);
    EXPECT_EQ(
        JsonRecord::Write(Profile{}),
        R"({"isNoAd":false,"startTimeString":"","isVibrationOn":true,"coins":10,"volume":0.75,"LevelProgress":[]})");
}

TEST(JsonRecord, RoundTripKeepsValuesAndText) {
    Profile back;
    // Matches neither the text nor the default, to show that Read overwrites what was there.
    back.coins = 999;
    ASSERT_TRUE(JsonRecord::Read(kSampleText, back));
    EXPECT_EQ(back, SampleProfile());
    EXPECT_EQ(JsonRecord::Write(back), kSampleText);
}

TEST(JsonRecord, ReadAllowsWhitespaceKeepsDefaultsAndIgnoresUnknownMembers) {
    const char* text =
        " {\n\t\"coins\" : 5 ,\r\n \"extra\": {\"deep\": [1, {\"x\": null}]},"
        " \"LevelProgress\" : [ { \"IsUnlocked\" : true , \"Other\" : \"?\" } ] } \n";
    Profile p;
    JsonRecord::Result r = JsonRecord::Read(text, p);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(p.coins, 5);
    EXPECT_TRUE(p.isVibrationOn);  // missing: default kept
    EXPECT_FLOAT_EQ(p.volume, 0.75f);
    ASSERT_EQ(p.LevelProgress.size(), 1u);
    EXPECT_EQ(p.LevelProgress[0], (Progress{0, true}));  // missing LevelIndex: default
}

// A wrong member type anywhere fails the whole read, names the member, and leaves the record as
// it was.
TEST(JsonRecord, WrongTypeOrMalformedTextFailsTheWholeRead) {
    struct Case {
        const char* text;
        const char* errorMentions;
    };
    // The record starts with coins at -42. In the first two rows coins is good and isNoAd is not,
    // and coins must still be -42 afterwards. 3000000000 lies past the int limit of 2147483647,
    // and 1e39 past the largest float, about 3.4e38. List positions in an error count from zero,
    // so the path with [1] is the second item. null is refused for an int, though a float reads it
    // as NaN.
    const Case cases[] = {
        {R"({"coins":1,"isNoAd":"true"})", "isNoAd"},
        {R"({"coins":1,"isNoAd":1})", "isNoAd"},
        {R"({"coins":"5"})", "coins"},
        {R"({"coins":1.5})", "coins"},
        {R"({"coins":3000000000})", "coins"},
        {R"({"coins":-3000000000})", "coins"},
        {R"({"coins":null})", "coins"},
        {R"({"startTimeString":5})", "startTimeString"},
        {R"({"volume":"loud"})", "volume"},
        {R"({"volume":1e39})", "volume"},
        {R"({"LevelProgress":{}})", "LevelProgress"},
        {R"({"LevelProgress":[{"LevelIndex":1},{"LevelIndex":true}]})", "LevelProgress[1].LevelIndex"},
        {R"({"LevelProgress":[5]})", "LevelProgress[0]"},
        {R"([1,2])", "object"},
        {R"("text")", "object"},
        {R"({"coins":1)", "malformed"},
        {R"({"coins":1} x)", "malformed"},
        {R"({'coins':1})", "malformed"},
        {R"({"coins":01})", "malformed"},
        {"", "malformed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Profile p = SampleProfile();
        JsonRecord::Result r = JsonRecord::Read(c.text, p);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(c.errorMentions), std::string::npos) << r.error;
        EXPECT_EQ(p, SampleProfile());
    }
}

TEST(JsonRecord, FloatsUseTheShortestRoundTripFormWithAPoint) {
    struct Case {
        float value;
        const char* text;
    };
    // A whole number gets .0 unless it is written with an exponent, as 1e+10 is. The largest float
    // needs care on reading: its text 3.4028235e+38 is, as a double, slightly above that float, so
    // it has to be rounded to it and not refused as too large.
    const Case cases[] = {
        {0.1f, R"({"value":0.1})"},
        {2.5f, R"({"value":2.5})"},
        {1.0f, R"({"value":1.0})"},
        {-0.0f, R"({"value":-0.0})"},
        {100.0f, R"({"value":100.0})"},
        {1.0e-5f, R"({"value":1e-05})"},
        {123456.79f, R"({"value":123456.79})"},
        {16777216.0f, R"({"value":16777216.0})"},
        {std::numeric_limits<float>::max(), R"({"value":3.4028235e+38})"},
        {std::numeric_limits<float>::denorm_min(), R"({"value":1e-45})"},
        {1.0e10f, R"({"value":1e+10})"},
        {1.1872045e+20f, R"({"value":1.1872045e+20})"},  // the library's own printer adds digits here
        {std::numeric_limits<float>::infinity(), R"({"value":null})"},
    };
    for (const auto& c : cases) {
        Box b{c.value};
        EXPECT_EQ(JsonRecord::Write(b), c.text) << c.value;
        Box back;
        ASSERT_TRUE(JsonRecord::Read(c.text, back)) << c.text;
        // Bits are compared because -0.0 == 0.0 would hide a lost sign. NaN equals nothing, itself
        // included, so it needs isnan.
        if (std::isfinite(c.value))
            EXPECT_EQ(std::bit_cast<std::uint32_t>(back.value), std::bit_cast<std::uint32_t>(c.value))
                << c.text;
        else
            EXPECT_TRUE(std::isnan(back.value));  // non-finite is written as null, read as NaN
    }
}

TEST(JsonRecord, RandomFloatsRoundTripBitForBit) {
    // Text -> double -> float rounds this one's shortest form (7.038531e-26) to its neighbour;
    // the writer keeps more digits for it.
    for (float f : {7.038531e-26f, -7.038531e-26f}) {
        Box back;
        ASSERT_TRUE(JsonRecord::Read(JsonRecord::Write(Box{f}), back));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.value), std::bit_cast<std::uint32_t>(f));
    }
    // The fixed seed gives the same floats on each run, so a failure can be repeated. Each 32-bit
    // number is taken as a float's bits, which covers tiny and huge magnitudes alike; about one in
    // 256 is infinite or NaN and is skipped, as those are written as null.
    std::mt19937 rng(12345);
    for (int i = 0; i < 200000; ++i) {
        float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        if (!std::isfinite(f)) continue;
        Box b{f};
        std::string text = JsonRecord::Write(b);
        Box back;
        ASSERT_TRUE(JsonRecord::Read(text, back)) << text;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.value), std::bit_cast<std::uint32_t>(f)) << text;
        // Box has one member, so a comma could only come from inside the number, such as a decimal
        // comma.
        ASSERT_EQ(text.find(','), std::string::npos) << text;
    }
}

TEST(JsonRecord, StringsAreFullyEscapedAndNonAsciiStaysRaw) {
    TextBox t;
    // The NUL is appended on its own, because a literal converted to std::string ends at its first
    // NUL.
    t.text = std::string("quote\" back\\ slash/ nl\n tab\t cr\r bell\x07 nul") + std::string(1, '\0') +
             " e\xC3\xA9 emoji\xF0\x9F\x98\x80";
    // Mixes raw and ordinary literals: the JSON escapes must keep their backslashes as text, while
    // the hex escapes must become real UTF-8 bytes.
    const std::string expected = R"({"text":"quote\" back\\ slash/ nl\n tab\t cr\r bell\u0007 nul\u0000 e)"
                                 "\xC3\xA9 emoji\xF0\x9F\x98\x80"
                                 R"(","after":0})";
    EXPECT_EQ(JsonRecord::Write(t), expected);
    TextBox back;
    ASSERT_TRUE(JsonRecord::Read(expected, back));
    EXPECT_EQ(back.text, t.text);
    // \u escapes in the input are decoded, surrogate pairs included.
    ASSERT_TRUE(JsonRecord::Read(R"({"text":"\u00e9\ud83d\ude00"})", back));
    // The pair d83d, de00 joins as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which takes four
    // bytes.
    EXPECT_EQ(back.text, "\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(JsonRecord, DamagedUtf8CostsOnlyTheDamagedCharacters) {
    // Reading: the bad bytes become U+FFFD, the rest of the record is kept.
    TextBox back;
    // C3 expects one more byte, but the quote behind it must still close the string; were it
    // swallowed, the member that follows would be lost.
    ASSERT_TRUE(JsonRecord::Read("{\"text\":\"ab\xC3\" ,\"after\":3}", back));
    EXPECT_EQ(back.text, "ab\xEF\xBF\xBD");
    EXPECT_EQ(back.after, 3);
    // Writing a string holding bad bytes gives valid UTF-8 instead of failing.
    TextBox t{"x\xFFy", 1};
    EXPECT_EQ(JsonRecord::Write(t), "{\"text\":\"x\xEF\xBF\xBDy\",\"after\":1}");
}

TEST(JsonRecord, DeepNestingPrintsWithoutRecursionAndIsRefusedWhenRead) {
    // A value built in code prints iteratively, however deep.
    const std::size_t depth = 200000;
    // Starts at one level and gains one in each of the 199999 passes. Moving matters: a copy at
    // each level would walk all the levels inside it.
    Json nest = Json::array();
    for (std::size_t i = 1; i < depth; ++i) {
        Json outer = Json::array();
        outer.push_back(std::move(nest));
        nest = std::move(outer);
    }
    Json deep = Json::object();
    deep["coins"] = 4;
    deep["x"] = std::move(nest);
    const std::string text = R"({"coins":4,"x":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
    EXPECT_EQ(JsonRecord::Dump(deep), text);

    // Read text is refused past the nesting limit (a damaged record is set aside, not walked).
    Json j;
    JsonRecord::Result r = JsonRecord::Parse(text, j);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error.rfind("nesting too deep: ", 0), 0u) << r.error;
    Profile p;
    EXPECT_FALSE(JsonRecord::Read(text, p));

    // With the object, these arrays make exactly kMaxJsonDepth levels, which is still accepted.
    // Profile has no member x, so depth counts even in parts that are ignored.
    const std::size_t allowed = kMaxJsonDepth - 1;  // the record object is one level
    const std::string fits =
        R"({"coins":4,"x":)" + std::string(allowed, '[') + std::string(allowed, ']') + "}";
    ASSERT_TRUE(JsonRecord::Read(fits, p));
    EXPECT_EQ(p.coins, 4);
}

TEST(JsonRecord, ItemsWrapperForListsOfRecordsAndValues) {
    std::vector<Progress> items = {{3, true}, {4, false}};
    const std::string text = JsonRecord::WriteItems(items);
    EXPECT_EQ(text, R"({"Items":[{"LevelIndex":3,"IsUnlocked":true},{"LevelIndex":4,"IsUnlocked":false}]})");
    // Holds an item beforehand, to show that a read replaces the list and does not add to it.
    std::vector<Progress> back = {{9, true}};
    ASSERT_TRUE(JsonRecord::ReadItems(text, back));
    EXPECT_EQ(back, items);

    std::vector<int> numbers;
    ASSERT_TRUE(JsonRecord::ReadItems(R"({ "Items" : [1, 2, 3] })", numbers));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(JsonRecord::WriteItems(numbers), R"({"Items":[1,2,3]})");

    EXPECT_FALSE(JsonRecord::ReadItems(R"({"Items":5})", numbers));
    // The first item is valid and the second is a string. numbers must keep the 1, 2, 3 of the
    // earlier read, so a failed list is not stored in part.
    JsonRecord::Result r = JsonRecord::ReadItems(R"({"Items":[1,"2"]})", numbers);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("Items[1]"), std::string::npos) << r.error;
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(JsonRecord::ReadItems(R"([1])", numbers));
}

TEST(JsonRecord, VectorsColoursEnumsAndNestedRecords) {
    Look l;
    l.offset = {1.5f, -2.0f};
    l.tint = {1.0f, 0.5f, 0.25f, 1.0f};
    l.mood = Mood::Grumpy;
    l.best = {2, true};
    l.tags = {"a", "b"};
    const std::string text = JsonRecord::Write(l);
    EXPECT_EQ(text, R"({"offset":{"x":1.5,"y":-2.0},"tint":{"r":1.0,"g":0.5,"b":0.25,"a":1.0},"mood":5,)"
                    R"("best":{"LevelIndex":2,"IsUnlocked":true},"tags":["a","b"]})");
    Look back;
    ASSERT_TRUE(JsonRecord::Read(text, back));
    EXPECT_EQ(back.offset.x, 1.5f);
    EXPECT_EQ(back.tint.b, 0.25f);
    EXPECT_EQ(back.mood, Mood::Grumpy);
    EXPECT_EQ(back.best, (Progress{2, true}));
    EXPECT_EQ(back.tags, (std::vector<std::string>{"a", "b"}));
    // Enums may also be given by name; an unknown name fails.
    ASSERT_TRUE(JsonRecord::Read(R"({"mood":"Happy"})", back));
    EXPECT_EQ(back.mood, Mood::Happy);
    EXPECT_FALSE(JsonRecord::Read(R"({"mood":"Sleepy"})", back));
    // A vector is an object with x and y, so a plain pair of numbers is the wrong type.
    EXPECT_FALSE(JsonRecord::Read(R"({"offset":[1,2]})", back));
    EXPECT_FALSE(JsonRecord::Read(R"({"best":{"IsUnlocked":"yes"}})", back));
}

}  // namespace
