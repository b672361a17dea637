#pragma once
// UTF-8 helpers. Encoding is exact for every Unicode scalar value; a value that is not one (a
// surrogate, or above U+10FFFF) encodes as U+FFFD. Decoding follows the Unicode "maximal
// subpart" rule: each maximal ill-formed subsequence (a stray continuation byte, a truncated
// sequence, an overlong form, an encoded surrogate, a value above U+10FFFF) becomes one U+FFFD
// and decoding resumes at the next byte that could start a character, so a damaged text loses
// only the damaged characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// True for U+0000..U+10FFFF except the surrogates U+D800..U+DFFF.
constexpr bool IsScalarValue(char32_t cp) {
    return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

// Appends the UTF-8 form of cp (U+FFFD for a non-scalar value).
void Append(std::string& out, char32_t cp);
std::string Encode(char32_t cp);
std::string Encode(std::u32string_view codePoints);

// Decodes the character that starts at text[pos] and moves pos past it; an ill-formed
// subsequence yields U+FFFD and pos moves past that subsequence only. pos must be < size.
char32_t Next(std::string_view text, std::size_t& pos);

std::u32string Decode(std::string_view text);
// The text with every ill-formed subsequence replaced by U+FFFD (valid text is returned as is).
std::string Sanitize(std::string_view text);
bool IsValid(std::string_view text);

}  // namespace engine::Utf8
