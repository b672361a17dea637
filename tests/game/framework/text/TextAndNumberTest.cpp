// Text, number, colour, list and time utilities of the framework library.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/base/Log.h"
#include "engine/time/Random.h"
#include "game/framework/collections/EnumHelper.h"
#include "game/framework/collections/IListExtension.h"
#include "game/framework/maths/ColorExtension.h"
#include "game/framework/maths/ColorHelper.h"
#include "game/framework/maths/MathUtils.h"
#include "game/framework/maths/RangedExtensions.h"
#include "game/framework/maths/RectExtension.h"
#include "game/framework/maths/VectorExtension.h"
#include "game/framework/text/StringExtension.h"
#include "game/framework/time/DateTimeExtension.h"
#include "game/framework/time/TimeUtils.h"

using namespace Framework;

// These tests pin the exact results of stateless helpers for text, numbers, angles, colours, lists
// and time, mostly as tables of input and expected output. Many rows sit on a boundary: empty
// input, a range without width, the first index past the end, a value that no longer fits. Where a
// helper reports failure by exception, the message is compared as well as the type. Only the list
// test depends on shared state, the random generator, which it seeds before use.
TEST(StringExtensionTest, SplitCamelCaseTable) {
    // A capital followed by a small letter starts a word, so "HTMLParser" splits before the P and
    // nowhere inside HTML. A digit stays with the letters before it, and the first letter is
    // raised even when it is accented.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"myHTMLParser", "My HTML Parser"},
        {"", ""},
        {"x", "X"},
        {"simpleName", "Simple Name"},
        {"IOStream", "IO Stream"},
        {"levelID2", "Level ID2"},
        {"ABC", "ABC"},
        // Both rules see the blank as "not lower-case": each adds one more.
        {"already Spaced", "Already   Spaced"},
        {"étéFini", "Été Fini"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(StringExtension::SplitCamelCase(in), out) << in;
}

TEST(StringExtensionTest, MatchTypesAndCapitalising) {
    struct Case {
        const char* text;
        const char* pattern;
        EStringMatchType type;
        bool match;
    };
    // The value 9 names no enumerator and must behave like Exactly: "Hand" matches itself but not
    // "hand".
    const std::vector<Case> cases = {
        {"Hand", "Hand", EStringMatchType::Exactly, true},
        {"Hand", "hand", EStringMatchType::Exactly, false},
        {"Hand", "hAND", EStringMatchType::Exactly_IgnoreCase, true},
        {"LeftHand", "Hand", EStringMatchType::Contains, true},
        {"LeftHand", "hand", EStringMatchType::Contains, false},
        {"LeftHand", "tHA", EStringMatchType::Contains_IgnoreCase, true},
        {"Hand", "Hand", static_cast<EStringMatchType>(9), true},
        {"Hand", "hand", static_cast<EStringMatchType>(9), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtension::IsMatchWith(c.text, c.pattern, c.type), c.match)
            << c.text << " / " << c.pattern;

    EXPECT_EQ(StringExtension::CapitalizeFirstChar("hello"), "Hello");
    EXPECT_EQ(StringExtension::CapitalizeFirstChar("Hello"), "Hello");
    EXPECT_EQ(StringExtension::CapitalizeFirstChar("1st"), "1st");
    EXPECT_EQ(StringExtension::CapitalizeFirstChar(""), "");
    // A plain try block is used so that the message can be compared. ADD_FAILURE catches the case
    // where nothing is thrown.
    try {
        StringExtension::CapitalizeFirstChar(static_cast<const char*>(nullptr));
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "input");
    }
}

TEST(StringExtensionTest, TryParseToFloatInvariantForms) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // Surrounding blanks, a sign, a missing leading zero and an exponent are accepted. A decimal
    // comma, trailing letters, hexadecimal and "inf" are refused, and so is 1e99, which is beyond
    // the largest float.
    const std::vector<Case> cases = {
        {"1.5", true, 1.5f}, {"  -2.25e2 ", true, -225.0f},
        {"+.5", true, 0.5f}, {"3", true, 3.0f},
        {"1,5", false, 0},   {"", false, 0},
        {"abc", false, 0},   {"1.5x", false, 0},
        {"0x10", false, 0},  {"inf", false, 0},
        {"1e99", false, 0},
    };
    for (const auto& c : cases) {
        // The starting value 123 shows that a failed parse still writes 0 to the output and does
        // not leave it untouched.
        float v = 123;
        EXPECT_EQ(StringExtension::TryParseToFloat(c.text, v), c.ok) << c.text;
        EXPECT_FLOAT_EQ(v, c.value) << c.text;
    }
}

TEST(MathUtilsTest, RemapClampAndRounding) {
    EXPECT_FLOAT_EQ(MathUtils::Remap(5, 0, 10, 100, 200), 150);
    // The input is half a range below the start, so the output is 100 - 50 = 50: Remap
    // extrapolates and does not clamp.
    EXPECT_FLOAT_EQ(MathUtils::Remap(-5, 0, 10, 100, 200), 50);
    EXPECT_FLOAT_EQ(MathUtils::Remap(7, 3, 3, 40, 80), 40) << "an empty input range gives the output start";
    // Both the distance and the range are zero here, and dividing them would give not-a-number.
    EXPECT_FALSE(std::isnan(MathUtils::Remap(3, 3, 3, 40, 80)));

    // Full turns are taken off before clamping: -370 + 360 = -10 and 400 - 360 = 40. An angle of
    // 200 is not turned into -160, which would clamp to -90; it stays 200 and clamps to 90.
    EXPECT_FLOAT_EQ(MathUtils::ClampAngle(-370, -90, 90), -10);
    EXPECT_FLOAT_EQ(MathUtils::ClampAngle(400, -90, 90), 40);
    EXPECT_FLOAT_EQ(MathUtils::ClampAngle(200, -90, 90), 90);

    EXPECT_FLOAT_EQ(MathUtils::NormalizeFloat(1.25f, 1), 1.2f);  // half to even
    EXPECT_FLOAT_EQ(MathUtils::NormalizeFloat(1.35f, 1), 1.4f);
    // 2.5 lies halfway between 2 and 3 and goes to the even 2, where rounding halves upwards would
    // give 3.
    EXPECT_FLOAT_EQ(MathUtils::NormalizeFloat(2.5f, 0), 2.0f);
    EXPECT_FLOAT_EQ(MathUtils::NormalizeFloat(3.14159f, 2), 3.14f);
}

TEST(MathUtilsTest, AnglesAndProjections) {
    EXPECT_NEAR(MathUtils::AngleBetween2D({1, 0}, {0, 1}), 270, 1e-4);  // counter-clockwise turn: 360 - 90
    EXPECT_NEAR(MathUtils::AngleBetween2D({0, 1}, {1, 0}), 90, 1e-4);
    EXPECT_NEAR(MathUtils::AngleBetween2D({0, 0}, {1, 0}), 90, 1e-4);  // no length: arc cosine of 0
    // The angle is that of the first point minus the second, (-1, -1), which lies at -135 degrees.
    // Swapping the arguments would give 45.
    EXPECT_NEAR(MathUtils::GetAngle(engine::Vector2{0, 0}, engine::Vector2{1, 1}), -135, 1e-4);
    // The direction lies in the x-z plane, with the sine on x and the cosine on z. The cosine of
    // 90 degrees is not exactly zero in floating point, hence the tolerance.
    auto d = MathUtils::DirectionFromAngle(90);
    EXPECT_NEAR(d.x, 1, 1e-6);
    EXPECT_NEAR(d.z, 0, 1e-6);
    auto p = MathUtils::ProjectPointOnLine({5, 3, 0}, {0, 0, 0}, {10, 0, 0});
    EXPECT_EQ(p, (engine::Vector3{5, 0, 0}));
    // The line is treated as a segment: the foot at x = 15 is past the end and is pulled back to
    // 10.
    EXPECT_EQ(MathUtils::ProjectPointOnLine({15, 3, 0}, {0, 0, 0}, {10, 0, 0}), (engine::Vector3{10, 0, 0}));
    // The foot would be at x = -3, so the start point is nearest and the distance is the root of 9
    // + 16, which is 5. An endless line would give 4.
    EXPECT_FLOAT_EQ(MathUtils::DistanceBetweenPointAndLine({-3, 4, 0}, {0, 0, 0}, {10, 0, 0}), 5);
    // When both ends coincide there is no direction to project on, and the shared point is the
    // answer.
    EXPECT_EQ(MathUtils::ProjectPointOnLine({4, 4, 0}, {1, 1, 0}, {1, 1, 0}), (engine::Vector3{1, 1, 0}));

    // The clamped form treats 1.5 as 1 and stops at 20, while the unclamped one goes on to 10 +
    // 1.5 * 10 = 25.
    EXPECT_FLOAT_EQ(RangedExtensions::LerpFromRange(RangedInt(10, 20), 1.5f), 20);
    EXPECT_FLOAT_EQ(RangedExtensions::LerpFromRangeUnclamped(RangedFloat(10, 20), 1.5f), 25);

    engine::Vector2 hit;
    EXPECT_TRUE(VectorExtension::IntersectLineSegments2D({0, 0}, {4, 4}, {0, 4}, {4, 0}, hit));
    EXPECT_EQ(hit, (engine::Vector2{2, 2}));
    // The endless lines would meet at (1.5, 1.5), but that is outside both segments. The next
    // check uses parallel segments, which have no meeting point at all.
    EXPECT_FALSE(VectorExtension::IntersectLineSegments2D({0, 0}, {1, 1}, {3, 0}, {4, -1}, hit));
    EXPECT_FALSE(VectorExtension::IntersectLineSegments2D({0, 0}, {1, 0}, {0, 1}, {1, 1}, hit));
    // The offset from the pivot is (1, 0). A quarter turn makes it (0, 1), and adding the pivot
    // back gives (1, 2). The point's own z of 7 is not kept.
    auto r = VectorExtension::RotatePointAroundPivot({2, 1, 7}, {1, 1, 0}, 90.0f);
    EXPECT_NEAR(r.x, 1, 1e-5);
    EXPECT_NEAR(r.y, 2, 1e-5);
    EXPECT_EQ(r.z, 0);
}

TEST(ColorTest, NamedTableAndHtmlText) {
    EXPECT_EQ(ColorHelper::GetColorNameAt(0), "AliceBlue");
    EXPECT_EQ(ColorHelper::GetColorNameAt(139), "YellowGreen");
    // A set drops repeats, so a size of 140 proves that no two entries share a name.
    std::set<std::string> names;
    for (int i = 0; i < ColorHelper::kNamedColorCount; ++i) names.insert(ColorHelper::GetColorNameAt(i));
    EXPECT_EQ(names.size(), 140u);
    // The lookup is case-sensitive and exact, so changing one letter of these names in the table
    // fails here.
    for (const char* odd : {"Burlywood", "Lavenderblush", "LightGoldenodYellow", "Mintcream", "Olivedrab",
                            "Orangered", "PaleVioletred"})
        EXPECT_TRUE(names.count(odd)) << odd;
    EXPECT_EQ(ColorExtension::ToHtmlStringRGB(ColorHelper::GetColorAt(0)), "F0F8FF");
    // Each channel takes two digits with its leading zero, and alpha is left out. This Green is
    // the half-bright one, 80 in hexadecimal.
    EXPECT_EQ(ColorExtension::ToHtmlStringRGB(ColorHelper::Green), "008000");
    EXPECT_EQ(ColorExtension::ToHtmlStringRGB(ColorHelper::LightGoldenodYellow), "FAFAD2");
    engine::Color c;
    // Valid indices run from 0 to 139. Just outside them the Try form returns false, while
    // GetColorAt throws.
    EXPECT_FALSE(ColorHelper::TryGetColorAt(140, c));
    EXPECT_FALSE(ColorHelper::TryGetColorAt(-1, c));
    EXPECT_THROW(ColorHelper::GetColorAt(140), std::out_of_range);
    // The step lifts 0.5 to 0.5625, stops 0.98 at the limit of 1, and leaves alpha at 0.3.
    auto lighter = ColorHelper::GetLighterColor({0.5f, 0.5f, 0.98f, 0.3f});
    EXPECT_EQ(lighter, (engine::Color{0.5625f, 0.5625f, 1.0f, 0.3f}));
    EXPECT_EQ(ColorHelper::Colorize({0.2f, 0.4f, 0.6f, 0.5f}, {1, 0, 0, 1},
                                    ColorHelper::ColoringMode::ReplaceKeepAlpha),
              (engine::Color{1, 0, 0, 0.5f}));
}

TEST(ListAndTimeTest, ListOperationsTimeTextAndEpoch) {
    std::vector<int> empty;
    try {
        IListExtension::RandomItem(empty);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot select a random item from an empty list");
    }
    try {
        IListExtension::RemoveRandom(empty);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot remove a random item from an empty list");
    }
    // A fixed seed makes the shuffle and the removal below repeat from run to run.
    engine::Random::InitState(5);
    std::vector<int> v{1, 2, 3, 4, 5, 6};
    IListExtension::Shuffle(v);
    // The shuffled order itself is not checked, only that no element was lost or doubled.
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    int removed = IListExtension::RemoveRandom(v);
    EXPECT_EQ(v.size(), 5u);
    // This works as proof of removal only because the values in the list are distinct.
    EXPECT_EQ(std::count(v.begin(), v.end(), removed), 0);
    // Five elements remain, so 4 is the last valid index and 5 the first invalid one.
    EXPECT_TRUE(IListExtension::IsIndexOutOfList(v, 5));
    EXPECT_TRUE(IListExtension::IsIndexOutOfList(v, -1));
    EXPECT_FALSE(IListExtension::IsIndexOutOfList(v, 4));

    // Fractions are cut, not rounded, so 59.9 shows 59. Whole days are dropped: 90000 seconds are
    // 25 hours and show as 01:00:00.
    const std::vector<std::pair<double, std::string>> texts = {
        {0, "00:00:00"}, {59.9, "00:00:59"}, {3661, "01:01:01"}, {90000, "01:00:00"}, {86399, "23:59:59"}};
    for (const auto& [s, t] : texts) EXPECT_EQ(TimeUtils::SecondsToTimeString(s), t) << s;

    auto d = TimeUtils::FromEpochTime(1700000000);
    EXPECT_EQ(d.Year(), 2023);
    EXPECT_EQ(TimeUtils::ToEpochTime(d), 1700000000);
    // All four time fields are replaced, including the 5 milliseconds, while the leap day and the
    // Local kind must survive.
    auto changed = DateTimeExtension::ChangeTime(
        DateTime::Make(2024, 2, 29, 23, 59, 1, 5, DateTimeKind::Local), 6, 30, 0, 0);
    EXPECT_EQ(changed, DateTime::Make(2024, 2, 29, 6, 30, 0, 0, DateTimeKind::Local));

    EXPECT_TRUE(RectExtension::Intersects({0, 0, 10, 10}, {10, 10, 5, 5})) << "touching corners intersect";
    EXPECT_FALSE(RectExtension::Intersects({0, 0, 10, 10}, {10.5f, 0, 5, 5}));

    // One dictionary goes from name to value and the other from number to name. The list pins the
    // numbers 0 to 3, so reordering the enumerators breaks this test.
    auto byName = EnumHelper::ConvertToDictionaryKeyString<EStringMatchType>();
    EXPECT_EQ(byName.at("Contains"), EStringMatchType::Contains);
    EXPECT_EQ(EnumHelper::ConvertToDictionaryKeyInt<EStringMatchType>().at(3), "Contains_IgnoreCase");
    EXPECT_EQ(EnumHelper::ConvertToListInt<EStringMatchType>(), (std::vector<int>{0, 1, 2, 3}));
}

TEST(ListAndTimeTest, TimeTextIsDefinedForNegativeNotANumberAndHugeSeconds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double seconds;
        const char* text;
        bool logged;
    };
    // Each part is cut towards zero and carries its own sign, so -3661 gives -1 hour, -1 minute
    // and -1 second, while -0.5 becomes plain zero. Large values that fit a 64-bit integer are
    // still formatted: 1e15 leaves 6400 seconds after whole days, which is 01:46:40. What does not
    // fit, or is not a number, gives zero text and one logged error.
    const Case cases[] = {
        {-1, "00:00:-01", false},
        {-3661, "-01:-01:-01", false},
        {-59.9, "00:00:-59", false},
        {-0.5, "00:00:00", false},
        {-90000, "-01:00:00", false},
        {-86399, "-23:-59:-59", false},
        {1e15, "01:46:40", false},
        {9.2e18, "11:33:20", false},
        {-9.2e18, "-11:-33:-20", false},
        {9223372036854775808.0, "00:00:00", true},  // 2^63 whole seconds
        {-9223372036854775808.0, "00:00:00", true},
        {1e300, "00:00:00", true},
        {nan, "00:00:00", true},
        {inf, "00:00:00", true},
        {-inf, "00:00:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // A new capture for each row keeps an error from an earlier row out of this count.
        engine::LogCapture log;
        EXPECT_EQ(TimeUtils::SecondsToTimeString(c.seconds), c.text);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logged ? 1u : 0u);
    }
}
