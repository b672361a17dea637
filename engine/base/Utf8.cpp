#include "engine/base/Utf8.h"

namespace engine::Utf8 {

void Append(std::string& out, char32_t cp) {
    if (!IsScalarValue(cp)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Encode(char32_t cp) {
    std::string s;
    Append(s, cp);
    return s;
}

std::string Encode(std::u32string_view codePoints) {
    std::string s;
    s.reserve(codePoints.size());
    for (char32_t cp : codePoints) Append(s, cp);
    return s;
}

char32_t Next(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    // Lead byte: number of continuation bytes and the allowed range of the first one
    // (the narrower ranges exclude overlong forms, surrogates and values above U+10FFFF).
    int extra;
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t cp;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        ++pos;  // a continuation byte, C0, C1 or F5..FF on its own
        return kReplacement;
    }
    std::size_t i = pos + 1;
    for (int k = 0; k < extra; ++k, ++i) {
        if (i >= text.size()) {
            pos = i;
            return kReplacement;  // truncated at the end of the text
        }
        const unsigned char b = byte(i);
        const unsigned char min = k == 0 ? lo : 0x80, max = k == 0 ? hi : 0xBF;
        if (b < min || b > max) {
            pos = i;  // the offending byte starts over
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    pos = i;
    return cp;
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) out.push_back(Next(text, pos));
    return out;
}

bool IsValid(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        if (Next(text, pos) == kReplacement) {
            // A literal U+FFFD (EF BF BD) is valid text; anything else decoding to it is not.
            if (pos - start != 3 || static_cast<unsigned char>(text[start]) != 0xEF) return false;
        }
    }
    return true;
}

std::string Sanitize(std::string_view text) {
    if (IsValid(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t pos = 0; pos < text.size();) Append(out, Next(text, pos));
    return out;
}

}  // namespace engine::Utf8
