/*
 * Methods that look at letters decode UTF-8 to code points, change those and encode the result, so
 * a multi-byte letter counts as one character. IsLowerLetter and IsUpperLetter decide what has a
 * case for the mapping, the splitting and the capitalising alike. Plain equality and substring
 * tests compare bytes and need no decoding.
 */
#include "game/framework/text/StringExtension.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/base/Utf8.h"

namespace Framework {

namespace {

// U+00F7, the division sign, sits inside the Latin-1 lower-case range but is no letter; U+00D7 is
// left out below likewise.
bool IsLowerLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7);
}
bool IsUpperLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}
char32_t Lower(char32_t c) {
    return IsUpperLetter(c) ? c + 32 : c;
}
// Subtracting 32 would turn U+00DF into U+00BF, a punctuation mark, and U+00FF into U+00DF, a
// different letter, so both stay as they are.
char32_t Upper(char32_t c) {
    return IsLowerLetter(c) && c != 0xDF && c != 0xFF ? c - 32 : c;
}

std::u32string Decode(std::string_view s) {
    return engine::Utf8::Decode(s);
}
std::string Encode(const std::u32string& s) {
    return engine::Utf8::Encode(s);
}

std::string MapCase(std::string_view text, char32_t (*fn)(char32_t)) {
    auto cps = Decode(text);
    for (auto& c : cps) c = fn(c);
    return Encode(cps);
}

}  // namespace

std::string StringExtension::ToLower(std::string_view text) {
    return MapCase(text, Lower);
}
std::string StringExtension::ToUpper(std::string_view text) {
    return MapCase(text, Upper);
}

bool StringExtension::IsMatchWith(std::string_view text, std::string_view pattern,
                                  EStringMatchType matchType) {
    switch (matchType) {
        case EStringMatchType::Exactly_IgnoreCase:
            return ToLower(text) == ToLower(pattern);
        case EStringMatchType::Contains:
            return text.find(pattern) != std::string_view::npos;
        case EStringMatchType::Contains_IgnoreCase:
            return Contains(text, pattern, true);
        case EStringMatchType::Exactly:
        default:
            return text == pattern;
    }
}

bool StringExtension::Contains(std::string_view source, std::string_view toFind, bool ignoreCase) {
    if (!ignoreCase) return source.find(toFind) != std::string_view::npos;
    return ToLower(source).find(ToLower(toFind)) != std::string::npos;
}

std::string StringExtension::SplitCamelCase(std::string_view text) {
    if (text.empty()) return std::string(text);
    auto s = Decode(text);
    // Pass 1: (not lower)(not lower, lower) -> "$1 $2", left to right without overlaps.
    std::u32string a;
    // In "myHTMLParser" the triple L, P, a matches and gives "myHTML Parser". All three characters
    // are consumed, so the next test starts behind them.
    for (std::size_t i = 0; i < s.size();) {
        if (i + 2 < s.size() && !IsLowerLetter(s[i]) && !IsLowerLetter(s[i + 1]) && IsLowerLetter(s[i + 2])) {
            a += s[i];
            a += U' ';
            a += s[i + 1];
            a += s[i + 2];
            i += 3;
        } else {
            a += s[i++];
        }
    }
    // Pass 2: (lower)(not lower) -> "$1 $2".
    std::u32string b;
    // "myHTML Parser" becomes "my HTML Parser" at the pair y, H. Digits count as not lower-case,
    // so "level2" ends as "Level 2".
    for (std::size_t i = 0; i < a.size();) {
        if (i + 1 < a.size() && IsLowerLetter(a[i]) && !IsLowerLetter(a[i + 1])) {
            b += a[i];
            b += U' ';
            b += a[i + 1];
            i += 2;
        } else {
            b += a[i++];
        }
    }
    b[0] = Upper(b[0]);
    return Encode(b);
}

std::string StringExtension::CapitalizeFirstChar(const char* input) {
    // Tested before the string_view is built, because building one from a null pointer is
    // undefined.
    if (!input) throw std::invalid_argument("input");
    return CapitalizeFirstChar(std::string_view(input));
}

std::string StringExtension::CapitalizeFirstChar(std::string_view input) {
    if (input.empty()) return std::string(input);
    auto s = Decode(input);
    if (IsUpperLetter(s[0])) return std::string(input);
    s[0] = Upper(s[0]);
    return Encode(s);
}

bool StringExtension::TryParseToFloat(std::string_view text, float& value) {
    value = 0;
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    // The copy gives strtof the terminated string it needs; a string_view does not promise one.
    std::string t(text.substr(b, e - b));
    if (t.empty()) return false;
    // Only the invariant number form: no hex, no infinity or NaN words, no thousands separators.
    for (char c : t)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' || c == 'e' ||
              c == 'E'))
            return false;
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so a stale ERANGE has
    // to go first.
    errno = 0;
    float v = std::strtof(t.c_str(), &end);
    // "1e" fails because parsing stops before the e, and "1e99" fails because it overflows to
    // infinity. A number too small for a float, such as "1e-99", is accepted even when ERANGE is
    // set.
    if (end != t.c_str() + t.size() || (errno == ERANGE && std::isinf(v))) return false;
    value = v;
    return true;
}

}  // namespace Framework
