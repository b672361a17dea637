#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Base64.h"

using namespace engine;

namespace {

struct Vector {
    const char* plain;
    const char* encoded;
};

// RFC 4648 section 10.
const Vector kRfcVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesAndDecodesTheRfcVectors) {
    for (const auto& v : kRfcVectors) {
        EXPECT_EQ(Base64::Encode(std::string_view(v.plain)), v.encoded) << v.plain;
        auto decoded = Base64::DecodeToString(v.encoded);
        ASSERT_TRUE(decoded.has_value()) << v.encoded;
        EXPECT_EQ(*decoded, v.plain);
    }
}

TEST(Base64, EveryByteValueRoundTripsAndUsesTheStandardAlphabet) {
    std::vector<std::uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    for (std::size_t len = 0; len <= all.size(); len += 1) {
        std::vector<std::uint8_t> part(all.begin(), all.begin() + static_cast<long>(len));
        std::string text = Base64::Encode(part);
        EXPECT_EQ(text.size(), (len + 2) / 3 * 4);
        EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        auto back = Base64::Decode(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, part);
    }
    // The two characters that differ between the standard and the URL-safe alphabets.
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0xFB, 0xFF}), "+/8=");
    // Text with bytes that are not ASCII is encoded byte for byte (UTF-8 in, UTF-8 out).
    EXPECT_EQ(Base64::Encode(std::string_view("\xC3\xA9")), "w6k=");
    EXPECT_EQ(Base64::DecodeToString("w6k=").value(), "\xC3\xA9");
}

TEST(Base64, RejectsInvalidCharactersAndPadding) {
    const char* invalid[] = {
        "Zg",        // missing padding
        "Zg=",       // short group
        "Zm9vY",     // length not a multiple of four
        "Z===",      // three pad characters
        "====",      // padding only
        "Zg==Zg==",  // padding inside the text
        "Zm=v",      // padding in the middle of a group
        "=Zm9",      // padding first
        "Zm9v\n",    // line break
        "Zm9v\r\nYmFy",
        "Zm 9v",  // space
        "Zm8-",   // URL-safe alphabet
        "Zm8_",
        "Zm9\x80",  // a byte outside ASCII
        "Zh==",     // unused bits set (only Zg== encodes "f")
        "Zm9=",     // unused bits set in a two-byte group
    };
    for (const char* text : invalid) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << '"' << text << '"';
        EXPECT_FALSE(Base64::DecodeToString(text).has_value()) << '"' << text << '"';
    }
    // An embedded NUL character is invalid too (checked with its real length).
    EXPECT_FALSE(Base64::Decode(std::string_view("Zm\0v", 4)).has_value());
    EXPECT_TRUE(Base64::Decode("").has_value());
}

}  // namespace
