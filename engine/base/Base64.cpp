/*
 * Converts bytes to Base64 text and back by packing three bytes, or four 6-bit digits, into one
 * 24-bit number. Both Encode overloads share EncodeBytes, and both decoders share DecodeInto,
 * which varies only in the container it fills. The decoding table is built from the encoding
 * alphabet at compile time, so the two directions cannot disagree.
 */
#include "engine/base/Base64.h"

#include <array>

namespace engine::Base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kInvalid = -1;

constexpr std::array<std::int8_t, 256> MakeTable() {
    std::array<std::int8_t, 256> t{};
    for (auto& v : t) v = kInvalid;
    // Stops at 64 to leave out the string's closing NUL, which therefore stays invalid.
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return t;
}
constexpr std::array<std::int8_t, 256> kTable = MakeTable();

std::string EncodeBytes(const unsigned char* p, std::size_t n) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
    out.reserve((n + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        std::uint32_t v = (std::uint32_t{p[i]} << 16) | (std::uint32_t{p[i + 1]} << 8) | p[i + 2];
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    std::size_t rest = n - i;
    if (rest == 1) {
        std::uint32_t v = std::uint32_t{p[i]} << 16;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.append("==");
    } else if (rest == 2) {
        std::uint32_t v = (std::uint32_t{p[i]} << 16) | (std::uint32_t{p[i + 1]} << 8);
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back('=');
    }
    return out;
}

template <class Out>
bool DecodeInto(std::string_view text, Out& out) {
    const std::size_t n = text.size();
    if (n % 4 != 0) return false;
    if (n == 0) return true;
    std::size_t pad = 0;
    // n is at least 4 here, so text[n - 2] exists. A third "=" is not counted and fails the table
    // lookup below.
    if (text[n - 1] == '=') pad = (text[n - 2] == '=') ? 2 : 1;
    out.reserve(n / 4 * 3 - pad);
    for (std::size_t i = 0; i < n; i += 4) {
        const bool last = i + 4 == n;
        const std::size_t groupPad = last ? pad : 0;
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            if (k >= 4 - groupPad) {
                v <<= 6;  // the "=" itself, already checked
                continue;
            }
            // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
            std::int8_t d = kTable[static_cast<unsigned char>(text[i + k])];
            if (d == kInvalid) return false;  // includes a "=" anywhere but the end
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        out.push_back(static_cast<typename Out::value_type>((v >> 16) & 0xFF));
        if (groupPad == 2) {
            // "TQ==" gives v = 0x4D0000 and the byte 0x4D; "TR==" gives 0x4D1000 and is refused,
            // as Encode never writes it.
            if ((v & 0xFFFF) != 0) return false;  // non-zero unused bits
            break;
        }
        out.push_back(static_cast<typename Out::value_type>((v >> 8) & 0xFF));
        if (groupPad == 1) {
            // "TWE=" gives 0x4D6100 and two bytes; "TWF=" leaves 0x40 in the low byte and is
            // refused.
            if ((v & 0xFF) != 0) return false;
            break;
        }
        out.push_back(static_cast<typename Out::value_type>(v & 0xFF));
    }
    return true;
}

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    return EncodeBytes(bytes.data(), bytes.size());
}

std::string Encode(std::string_view bytes) {
    return EncodeBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    // On failure out may already hold some decoded bytes; they are dropped with it.
    if (!DecodeInto(text, out)) return std::nullopt;
    return out;
}

std::optional<std::string> DecodeToString(std::string_view text) {
    std::string out;
    if (!DecodeInto(text, out)) return std::nullopt;
    return out;
}

}  // namespace engine::Base64
