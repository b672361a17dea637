/*
 * Checks UTF-8 encoding and decoding in both directions: exact bytes for chosen code points, a
 * round trip over the whole Unicode range, and the repair of damaged text. Decode and Sanitize are
 * held to the same rule for damage, so Sanitize of bad bytes has to equal Encode of what Decode
 * made of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Utf8.h"

using namespace engine;

namespace {

constexpr char32_t R = Utf8::kReplacement;

TEST(Utf8, EncodesCodePointsExactlyAtEveryLengthBoundary) {
    struct Case {
        char32_t cp;
        std::string bytes;
    };
    // Values sit on both sides of each change of length: 7F takes one byte and 80 two, 7FF two and
    // 800 three, FFFF three and 10000 four. D7FF and E000 are the neighbours of the surrogates.
    // NUL needs its explicit length, as a plain literal would end at it.
    const Case cases[] = {
        {0x0000, std::string("\0", 1)},
        {0x0041, "A"},
        {0x007F, "\x7F"},
        {0x0080, "\xC2\x80"},
        {0x00E9, "\xC3\xA9"},
        {0x07FF, "\xDF\xBF"},
        {0x0800, "\xE0\xA0\x80"},
        {0x20AC, "\xE2\x82\xAC"},
        {0xD7FF, "\xED\x9F\xBF"},
        {0xE000, "\xEE\x80\x80"},
        {0xFFFD, "\xEF\xBF\xBD"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        // Not scalar values: written as U+FFFD.
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
        {0xFFFFFFFF, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::Encode(c.cp), c.bytes) << std::hex << static_cast<unsigned>(c.cp);
    }
}

TEST(Utf8, EveryScalarValueRoundTrips) {
    // The range holds 0x110000 values less 0x800 surrogates, 1112064 in all. Encoding them as one
    // string also shows that neighbouring characters do not run into each other.
    std::u32string all;
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp)
        if (Utf8::IsScalarValue(cp)) all.push_back(cp);
    std::string text = Utf8::Encode(all);
    EXPECT_TRUE(Utf8::IsValid(text));
    EXPECT_EQ(Utf8::Decode(text), all);
    EXPECT_EQ(Utf8::Sanitize(text), text);
}

// Each maximal ill-formed subsequence becomes one U+FFFD; decoding goes on at the next byte
// that could start a character, so the characters around the damage survive.
TEST(Utf8, InvalidSequencesBecomeReplacementCharacters) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string decoded;
    };
    // The number of R depends on the first byte that cannot belong. F0 9F 98 is a good start cut
    // short, so it gives one; E0 80 AF breaks at 80, which may not follow E0, so each of the three
    // bytes gives its own.
    const Case cases[] = {
        {"stray continuation", "a\x80z", {U'a', R, U'z'}},
        {"two stray continuations", "\x80\xBF", {R, R}},
        {"overlong NUL (C0 80)", "\xC0\x80", {R, R}},
        {"overlong slash (C1 AF)", "\xC1\xAF", {R, R}},
        {"overlong three-byte", "\xE0\x80\xAF", {R, R, R}},
        {"overlong four-byte", "\xF0\x80\x80\xAF", {R, R, R, R}},
        {"encoded surrogate", "\xED\xA0\x80", {R, R, R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"F5 lead", "\xF5\x80", {R, R}},
        {"FF and FE", "\xFF\xFE", {R, R}},
        {"truncated two-byte at end", "ab\xC3", {U'a', U'b', R}},
        {"truncated four-byte at end", "\xF0\x9F\x98", {R}},
        {"truncated four-byte then ASCII", "\xF0\x9F\x98z", {R, U'z'}},
        {"truncated three-byte then a whole one", "\xE2\x82\xE2\x82\xAC", {R, 0x20AC}},
        {"lead byte then a new lead", "\xC3\xC3\xA9", {R, 0xE9}},
        {"lone lead in the middle", "x\xE2y", {U'x', R, U'y'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf8::Decode(c.bytes), c.decoded);
        EXPECT_FALSE(Utf8::IsValid(c.bytes));
        std::string clean = Utf8::Sanitize(c.bytes);
        EXPECT_TRUE(Utf8::IsValid(clean));
        EXPECT_EQ(clean, Utf8::Encode(c.decoded));
    }
}

TEST(Utf8, ALiteralReplacementCharacterIsValidText) {
    const std::string text = "ok \xEF\xBF\xBD ok";
    EXPECT_TRUE(Utf8::IsValid(text));
    EXPECT_EQ(Utf8::Sanitize(text), text);
    EXPECT_TRUE(Utf8::IsValid(""));
}

TEST(Utf8, NextStepsOverOneCharacterOrOneDamagedRun) {
    // Bytes 0 and 1 are U+00E9, 2 to 4 a cut four-byte sequence, and 5 is z, so pos goes 0, 2, 5,
    // 6.
    const std::string text = "\xC3\xA9\xF0\x9F\x98z";
    std::size_t pos = 0;
    EXPECT_EQ(Utf8::Next(text, pos), 0xE9u);
    EXPECT_EQ(pos, 2u);
    EXPECT_EQ(Utf8::Next(text, pos), R);
    EXPECT_EQ(pos, 5u);
    EXPECT_EQ(Utf8::Next(text, pos), U'z');
    EXPECT_EQ(pos, 6u);
}

}  // namespace
