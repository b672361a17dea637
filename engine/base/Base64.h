#pragma once
// Base64 with the standard alphabet (A-Z a-z 0-9 + /), "=" padding and no line breaks.
// Decoding is strict: the length must be a multiple of four, only the last one or two characters
// may be "=", any other character (whitespace included) fails, and the unused low bits of the
// last group must be zero, so every accepted text is exactly what Encode would write. Nothing
// here throws.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);
// Encodes the bytes of a string (for text: its UTF-8).
std::string Encode(std::string_view bytes);

// The decoded bytes, or nothing when the text is not valid Base64.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
// Same as Decode, with the bytes returned in a string.
std::optional<std::string> DecodeToString(std::string_view text);

}  // namespace engine::Base64
