/*
 * Supplies a palette of named colours, random colours and ways to lighten, darken or combine
 * colours. The palette exists in three parallel forms: the constants, their names and an index
 * table, and the indexed getters rely on names and table having the same order. Brightness changes
 * and most blending work directly on the RGB channels; tinting goes through hue, saturation and
 * value with ToHsv and FromHsv. The functions keep no state between calls apart from the two
 * lists, which are built on first use and never change afterwards.
 */
#include "game/framework/maths/ColorHelper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/time/Random.h"

namespace Framework {

namespace {
// Splits a 0xRRGGBB number into channels by shifting and masking, then scales each from 0..255 to
// 0..1. Alpha is 1, and bits above the lowest 24 are masked away. For 0xFF7F50 the bytes are 255,
// 127 and 80, giving about (1, 0.498, 0.314).
engine::Color Hex(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}

// The position of a name is the colour's index, so this list must stay in step with Table(): index
// 0 is AliceBlue in both, and index 139 is YellowGreen in both. The strings repeat the constants'
// identifiers letter for letter, irregular capitals included, as in "Lavenderblush" or
// "Orangered". The list is built on the first call and lives until the program ends, which lets
// GetColorNameAt return a reference into it.
const std::array<std::string, ColorHelper::kNamedColorCount>& Names() {
    // The array size comes from kNamedColorCount. Too many strings would not compile, but too few
    // would compile and leave empty names at the end, so the count has to change together with the
    // list.
    static const std::array<std::string, ColorHelper::kNamedColorCount> names = {"AliceBlue",
                                                                                 "AntiqueWhite",
                                                                                 "Aqua",
                                                                                 "Aquamarine",
                                                                                 "Azure",
                                                                                 "Beige",
                                                                                 "Bisque",
                                                                                 "Black",
                                                                                 "BlanchedAlmond",
                                                                                 "Blue",
                                                                                 "BlueViolet",
                                                                                 "Brown",
                                                                                 "Burlywood",
                                                                                 "CadetBlue",
                                                                                 "Chartreuse",
                                                                                 "Chocolate",
                                                                                 "Coral",
                                                                                 "CornflowerBlue",
                                                                                 "Cornsilk",
                                                                                 "Crimson",
                                                                                 "Cyan",
                                                                                 "DarkBlue",
                                                                                 "DarkCyan",
                                                                                 "DarkGoldenRod",
                                                                                 "DarkGray",
                                                                                 "DarkGreen",
                                                                                 "DarkKhaki",
                                                                                 "DarkMagenta",
                                                                                 "DarkOliveGreen",
                                                                                 "DarkOrange",
                                                                                 "DarkOrchid",
                                                                                 "DarkRed",
                                                                                 "DarkSalmon",
                                                                                 "DarkSeaGreen",
                                                                                 "DarkSlateBlue",
                                                                                 "DarkSlateGray",
                                                                                 "DarkTurquoise",
                                                                                 "DarkViolet",
                                                                                 "DeepPink",
                                                                                 "DeepSkyBlue",
                                                                                 "DimGray",
                                                                                 "DodgerBlue",
                                                                                 "FireBrick",
                                                                                 "FloralWhite",
                                                                                 "ForestGreen",
                                                                                 "Fuchsia",
                                                                                 "Gainsboro",
                                                                                 "GhostWhite",
                                                                                 "Gold",
                                                                                 "GoldenRod",
                                                                                 "Gray",
                                                                                 "Green",
                                                                                 "GreenYellow",
                                                                                 "HoneyDew",
                                                                                 "HotPink",
                                                                                 "IndianRed",
                                                                                 "Indigo",
                                                                                 "Ivory",
                                                                                 "Khaki",
                                                                                 "Lavender",
                                                                                 "Lavenderblush",
                                                                                 "LawnGreen",
                                                                                 "LemonChiffon",
                                                                                 "LightBlue",
                                                                                 "LightCoral",
                                                                                 "LightCyan",
                                                                                 "LightGoldenodYellow",
                                                                                 "LightGray",
                                                                                 "LightGreen",
                                                                                 "LightPink",
                                                                                 "LightSalmon",
                                                                                 "LightSeaGreen",
                                                                                 "LightSkyBlue",
                                                                                 "LightSlateGray",
                                                                                 "LightSteelBlue",
                                                                                 "LightYellow",
                                                                                 "Lime",
                                                                                 "LimeGreen",
                                                                                 "Linen",
                                                                                 "Magenta",
                                                                                 "Maroon",
                                                                                 "MediumAquamarine",
                                                                                 "MediumBlue",
                                                                                 "MediumOrchid",
                                                                                 "MediumPurple",
                                                                                 "MediumSeaGreen",
                                                                                 "MediumSlateBlue",
                                                                                 "MediumSpringGreen",
                                                                                 "MediumTurquoise",
                                                                                 "MediumVioletRed",
                                                                                 "MidnightBlue",
                                                                                 "Mintcream",
                                                                                 "MistyRose",
                                                                                 "Moccasin",
                                                                                 "NavajoWhite",
                                                                                 "Navy",
                                                                                 "OldLace",
                                                                                 "Olive",
                                                                                 "Olivedrab",
                                                                                 "Orange",
                                                                                 "Orangered",
                                                                                 "Orchid",
                                                                                 "PaleGoldenRod",
                                                                                 "PaleGreen",
                                                                                 "PaleTurquoise",
                                                                                 "PaleVioletred",
                                                                                 "PapayaWhip",
                                                                                 "PeachPuff",
                                                                                 "Peru",
                                                                                 "Pink",
                                                                                 "Plum",
                                                                                 "PowderBlue",
                                                                                 "Purple",
                                                                                 "Red",
                                                                                 "RosyBrown",
                                                                                 "RoyalBlue",
                                                                                 "SaddleBrown",
                                                                                 "Salmon",
                                                                                 "SandyBrown",
                                                                                 "SeaGreen",
                                                                                 "SeaShell",
                                                                                 "Sienna",
                                                                                 "Silver",
                                                                                 "SkyBlue",
                                                                                 "SlateBlue",
                                                                                 "SlateGray",
                                                                                 "Snow",
                                                                                 "SpringGreen",
                                                                                 "SteelBlue",
                                                                                 "Tan",
                                                                                 "Teal",
                                                                                 "Thistle",
                                                                                 "Tomato",
                                                                                 "Turquoise",
                                                                                 "Violet",
                                                                                 "Wheat",
                                                                                 "White",
                                                                                 "WhiteSmoke",
                                                                                 "Yellow",
                                                                                 "YellowGreen"};
    return names;
}

// Converts RGB to hue, saturation and value, with hue as a fraction of a full turn in 0..1 rather
// than in degrees. Alpha is ignored, so the caller has to carry it separately. For orange,
// 0xFFA500, the channels are (1, 0.647, 0): v is 1, s is 1, and h is 0.647 / 6, about 0.108.
// FromHsv turns these three values back into the same colour.
void ToHsv(engine::Color c, float& h, float& s, float& v) {
    // mx is a copy of one of the channels, so the exact float comparisons with c.r and c.g below
    // are reliable. d, the spread between the strongest and the weakest channel, is 0 for black,
    // white and every grey.
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
    v = mx;
    // Black has mx 0, and the test avoids dividing by it; its saturation is then 0.
    s = mx > 0 ? d / mx : 0;
    // Without a spread there is no hue and the divisions by d would fail, so greys get hue 0.
    // Otherwise the strongest channel picks a base of 0, 2 or 4 sixths of the circle, and the
    // difference of the other two moves the hue up to one sixth either way. With red strongest and
    // blue above green the difference is negative, so 6 is added before fmod: for 0xDC143C it is
    // (20 - 60) / 200 = -0.2, which becomes 5.8, and h is about 0.967.
    if (d <= 0)
        h = 0;
    else if (mx == c.r)
        h = std::fmod((c.g - c.b) / d + 6, 6.0f) / 6;
    else if (mx == c.g)
        h = ((c.b - c.r) / d + 2) / 6;
    else
        h = ((c.r - c.g) / d + 4) / 6;
}

// The reverse of ToHsv: rebuilds RGB from a hue in 0..1, a saturation and a value, and passes
// alpha through unchanged. The hue circle is cut into six sectors. In each of them one channel
// stays at the maximum v, one at the minimum p, and the third moves between the two. Inputs are
// not clamped; Colorize passes hue and saturation straight from ToHsv, which keeps the hue from
// being negative.
engine::Color FromHsv(float h, float s, float v, float a) {
    // i is the sector number and f the position inside it, from 0 up to 1. p is the lowest
    // channel, q falls from v to p as f grows, and t rises from p to v. With s at 0 all three
    // equal v, so the result is a grey whatever the hue is.
    float i = std::floor(h * 6), f = h * 6 - i, p = v * (1 - s), q = v * (1 - f * s),
          t = v * (1 - (1 - f) * s);
    // The remainder maps a hue of exactly 1 to sector 0: i is 6 and f is 0, so t equals p and the
    // result is the same as for hue 0.
    switch (static_cast<int>(i) % 6) {
        // Red to yellow, with green rising. Orange has h * 6 = 0.647, so with s and v at 1 t is
        // 0.647 and the result is (1, 0.647, 0).
        case 0:
            return {v, t, p, a};
        // Yellow to green, with red falling. For 0x7CFC00 h * 6 is about 1.508 and v is 0.988, so
        // q is 0.988 * 0.492, about 0.486, which is the red byte 124 again.
        case 1:
            return {q, v, p, a};
        // Green to cyan, with blue rising. For 0x00FF7F h * 6 is about 2.498, so t is 0.498, the
        // blue byte 127.
        case 2:
            return {p, v, t, a};
        // Cyan to blue, with green falling. For 0x1E90FF f is about 0.493 and s about 0.882, so q
        // is 1 - 0.435 = 0.565, the green byte 144.
        case 3:
            return {p, q, v, a};
        // Blue to magenta, with red rising. For 0x4B0082 f is about 0.577 and v about 0.510, so t
        // is 0.294, the red byte 75.
        case 4:
            return {t, p, v, a};
        // Sector 5, magenta back to red, with blue falling. For 0xFF1493 f is about 0.460 and s
        // about 0.922, so q is 0.576, the blue byte 147. Being the default, it also guarantees
        // that every path returns a colour.
        default:
            return {v, p, q, a};
    }
}
}  // namespace

// The constants are opaque and written as 0xRRGGBB. They stand in the same order as Names() and
// Table(), so the first one here has index 0. A new colour needs its definition here, a
// declaration in the class, an entry at the same position in both lists and a higher
// kNamedColorCount; inserting it in the middle shifts the index of every colour after it, which
// matters to code that keeps indices.
const engine::Color ColorHelper::AliceBlue = Hex(0xF0F8FF);
const engine::Color ColorHelper::AntiqueWhite = Hex(0xFAEBD7);
// The same value as Cyan. Both have an entry of their own, at index 2 and index 20, so a colour
// value alone does not tell which name it came from.
const engine::Color ColorHelper::Aqua = Hex(0x00FFFF);
const engine::Color ColorHelper::Aquamarine = Hex(0x7FFFD4);
const engine::Color ColorHelper::Azure = Hex(0xF0FFFF);
const engine::Color ColorHelper::Beige = Hex(0xF5F5DC);
const engine::Color ColorHelper::Bisque = Hex(0xFFE4C4);
// With all channels at 0 this is the case for which ToHsv guards its division. As a base for Tint
// it stays black, because its value of 0 is kept.
const engine::Color ColorHelper::Black = Hex(0x000000);
const engine::Color ColorHelper::BlanchedAlmond = Hex(0xFFEBCD);
const engine::Color ColorHelper::Blue = Hex(0x0000FF);
const engine::Color ColorHelper::BlueViolet = Hex(0x8A2BE2);
const engine::Color ColorHelper::Brown = Hex(0xA52A2A);
const engine::Color ColorHelper::Burlywood = Hex(0xDEB887);
const engine::Color ColorHelper::CadetBlue = Hex(0x5F9EA0);
const engine::Color ColorHelper::Chartreuse = Hex(0x7FFF00);
const engine::Color ColorHelper::Chocolate = Hex(0xD2691E);
const engine::Color ColorHelper::Coral = Hex(0xFF7F50);
const engine::Color ColorHelper::CornflowerBlue = Hex(0x6495ED);
const engine::Color ColorHelper::Cornsilk = Hex(0xFFF8DC);
const engine::Color ColorHelper::Crimson = Hex(0xDC143C);
const engine::Color ColorHelper::Cyan = Hex(0x00FFFF);
const engine::Color ColorHelper::DarkBlue = Hex(0x00008B);
const engine::Color ColorHelper::DarkCyan = Hex(0x008B8B);
const engine::Color ColorHelper::DarkGoldenRod = Hex(0xB8860B);
// Lighter than Gray despite the name: its channels are 169 against 128. From dark to light the
// order is DimGray 105, Gray 128, DarkGray 169, Silver 192, LightGray 211, Gainsboro 220.
const engine::Color ColorHelper::DarkGray = Hex(0xA9A9A9);
const engine::Color ColorHelper::DarkGreen = Hex(0x006400);
const engine::Color ColorHelper::DarkKhaki = Hex(0xBDB76B);
const engine::Color ColorHelper::DarkMagenta = Hex(0x8B008B);
const engine::Color ColorHelper::DarkOliveGreen = Hex(0x556B2F);
const engine::Color ColorHelper::DarkOrange = Hex(0xFF8C00);
const engine::Color ColorHelper::DarkOrchid = Hex(0x9932CC);
const engine::Color ColorHelper::DarkRed = Hex(0x8B0000);
const engine::Color ColorHelper::DarkSalmon = Hex(0xE9967A);
const engine::Color ColorHelper::DarkSeaGreen = Hex(0x8FBC8F);
const engine::Color ColorHelper::DarkSlateBlue = Hex(0x483D8B);
const engine::Color ColorHelper::DarkSlateGray = Hex(0x2F4F4F);
const engine::Color ColorHelper::DarkTurquoise = Hex(0x00CED1);
const engine::Color ColorHelper::DarkViolet = Hex(0x9400D3);
const engine::Color ColorHelper::DeepPink = Hex(0xFF1493);
const engine::Color ColorHelper::DeepSkyBlue = Hex(0x00BFFF);
const engine::Color ColorHelper::DimGray = Hex(0x696969);
const engine::Color ColorHelper::DodgerBlue = Hex(0x1E90FF);
const engine::Color ColorHelper::FireBrick = Hex(0xB22222);
const engine::Color ColorHelper::FloralWhite = Hex(0xFFFAF0);
const engine::Color ColorHelper::ForestGreen = Hex(0x228B22);
// The same value as Magenta, listed twice in the same way as Aqua and Cyan: index 45 here and
// index 79 there.
const engine::Color ColorHelper::Fuchsia = Hex(0xFF00FF);
const engine::Color ColorHelper::Gainsboro = Hex(0xDCDCDC);
const engine::Color ColorHelper::GhostWhite = Hex(0xF8F8FF);
const engine::Color ColorHelper::Gold = Hex(0xFFD700);
const engine::Color ColorHelper::GoldenRod = Hex(0xDAA520);
const engine::Color ColorHelper::Gray = Hex(0x808080);
// Half-strength green, 128 / 255 or about 0.502, as in the web colour names. Full green (0, 1, 0)
// is Lime.
const engine::Color ColorHelper::Green = Hex(0x008000);
const engine::Color ColorHelper::GreenYellow = Hex(0xADFF2F);
const engine::Color ColorHelper::HoneyDew = Hex(0xF0FFF0);
const engine::Color ColorHelper::HotPink = Hex(0xFF69B4);
const engine::Color ColorHelper::IndianRed = Hex(0xCD5C5C);
const engine::Color ColorHelper::Indigo = Hex(0x4B0082);
const engine::Color ColorHelper::Ivory = Hex(0xFFFFF0);
const engine::Color ColorHelper::Khaki = Hex(0xF0E68C);
const engine::Color ColorHelper::Lavender = Hex(0xE6E6FA);
const engine::Color ColorHelper::Lavenderblush = Hex(0xFFF0F5);
const engine::Color ColorHelper::LawnGreen = Hex(0x7CFC00);
const engine::Color ColorHelper::LemonChiffon = Hex(0xFFFACD);
const engine::Color ColorHelper::LightBlue = Hex(0xADD8E6);
const engine::Color ColorHelper::LightCoral = Hex(0xF08080);
const engine::Color ColorHelper::LightCyan = Hex(0xE0FFFF);
// The spelling of this identifier is also the text that GetColorNameAt(66) returns, so a change
// here has to be made in Names() and Table() too.
const engine::Color ColorHelper::LightGoldenodYellow = Hex(0xFAFAD2);
const engine::Color ColorHelper::LightGray = Hex(0xD3D3D3);
const engine::Color ColorHelper::LightGreen = Hex(0x90EE90);
const engine::Color ColorHelper::LightPink = Hex(0xFFB6C1);
const engine::Color ColorHelper::LightSalmon = Hex(0xFFA07A);
const engine::Color ColorHelper::LightSeaGreen = Hex(0x20B2AA);
const engine::Color ColorHelper::LightSkyBlue = Hex(0x87CEFA);
const engine::Color ColorHelper::LightSlateGray = Hex(0x778899);
const engine::Color ColorHelper::LightSteelBlue = Hex(0xB0C4DE);
const engine::Color ColorHelper::LightYellow = Hex(0xFFFFE0);
const engine::Color ColorHelper::Lime = Hex(0x00FF00);
const engine::Color ColorHelper::LimeGreen = Hex(0x32CD32);
const engine::Color ColorHelper::Linen = Hex(0xFAF0E6);
const engine::Color ColorHelper::Magenta = Hex(0xFF00FF);
const engine::Color ColorHelper::Maroon = Hex(0x800000);
const engine::Color ColorHelper::MediumAquamarine = Hex(0x66CDAA);
const engine::Color ColorHelper::MediumBlue = Hex(0x0000CD);
const engine::Color ColorHelper::MediumOrchid = Hex(0xBA55D3);
const engine::Color ColorHelper::MediumPurple = Hex(0x9370DB);
const engine::Color ColorHelper::MediumSeaGreen = Hex(0x3CB371);
const engine::Color ColorHelper::MediumSlateBlue = Hex(0x7B68EE);
const engine::Color ColorHelper::MediumSpringGreen = Hex(0x00FA9A);
const engine::Color ColorHelper::MediumTurquoise = Hex(0x48D1CC);
const engine::Color ColorHelper::MediumVioletRed = Hex(0xC71585);
const engine::Color ColorHelper::MidnightBlue = Hex(0x191970);
const engine::Color ColorHelper::Mintcream = Hex(0xF5FFFA);
const engine::Color ColorHelper::MistyRose = Hex(0xFFE4E1);
const engine::Color ColorHelper::Moccasin = Hex(0xFFE4B5);
const engine::Color ColorHelper::NavajoWhite = Hex(0xFFDEAD);
// Blue at about half value: ToHsv gives hue 4/6, saturation 1 and value 0.502. Only the value
// separates it from Blue, so both tint a base colour practically alike.
const engine::Color ColorHelper::Navy = Hex(0x000080);
const engine::Color ColorHelper::OldLace = Hex(0xFDF5E6);
const engine::Color ColorHelper::Olive = Hex(0x808000);
const engine::Color ColorHelper::Olivedrab = Hex(0x6B8E23);
const engine::Color ColorHelper::Orange = Hex(0xFFA500);
const engine::Color ColorHelper::Orangered = Hex(0xFF4500);
const engine::Color ColorHelper::Orchid = Hex(0xDA70D6);
const engine::Color ColorHelper::PaleGoldenRod = Hex(0xEEE8AA);
const engine::Color ColorHelper::PaleGreen = Hex(0x98FB98);
const engine::Color ColorHelper::PaleTurquoise = Hex(0xAFEEEE);
const engine::Color ColorHelper::PaleVioletred = Hex(0xDB7093);
const engine::Color ColorHelper::PapayaWhip = Hex(0xFFEFD5);
const engine::Color ColorHelper::PeachPuff = Hex(0xFFDAB9);
const engine::Color ColorHelper::Peru = Hex(0xCD853F);
const engine::Color ColorHelper::Pink = Hex(0xFFC0CB);
const engine::Color ColorHelper::Plum = Hex(0xDDA0DD);
const engine::Color ColorHelper::PowderBlue = Hex(0xB0E0E6);
const engine::Color ColorHelper::Purple = Hex(0x800080);
const engine::Color ColorHelper::Red = Hex(0xFF0000);
const engine::Color ColorHelper::RosyBrown = Hex(0xBC8F8F);
const engine::Color ColorHelper::RoyalBlue = Hex(0x4169E1);
const engine::Color ColorHelper::SaddleBrown = Hex(0x8B4513);
const engine::Color ColorHelper::Salmon = Hex(0xFA8072);
const engine::Color ColorHelper::SandyBrown = Hex(0xF4A460);
const engine::Color ColorHelper::SeaGreen = Hex(0x2E8B57);
const engine::Color ColorHelper::SeaShell = Hex(0xFFF5EE);
const engine::Color ColorHelper::Sienna = Hex(0xA0522D);
const engine::Color ColorHelper::Silver = Hex(0xC0C0C0);
const engine::Color ColorHelper::SkyBlue = Hex(0x87CEEB);
const engine::Color ColorHelper::SlateBlue = Hex(0x6A5ACD);
const engine::Color ColorHelper::SlateGray = Hex(0x708090);
const engine::Color ColorHelper::Snow = Hex(0xFFFAFA);
const engine::Color ColorHelper::SpringGreen = Hex(0x00FF7F);
const engine::Color ColorHelper::SteelBlue = Hex(0x4682B4);
const engine::Color ColorHelper::Tan = Hex(0xD2B48C);
const engine::Color ColorHelper::Teal = Hex(0x008080);
const engine::Color ColorHelper::Thistle = Hex(0xD8BFD8);
const engine::Color ColorHelper::Tomato = Hex(0xFF6347);
const engine::Color ColorHelper::Turquoise = Hex(0x40E0D0);
const engine::Color ColorHelper::Violet = Hex(0xEE82EE);
const engine::Color ColorHelper::Wheat = Hex(0xF5DEB3);
// Neutral for Multiply, since each channel is multiplied by 1. As a tint it has saturation 0 and
// therefore turns the base into a grey.
const engine::Color ColorHelper::White = Hex(0xFFFFFF);
const engine::Color ColorHelper::WhiteSmoke = Hex(0xF5F5F5);
const engine::Color ColorHelper::Yellow = Hex(0xFFFF00);
const engine::Color ColorHelper::YellowGreen = Hex(0x9ACD32);

namespace {
// Gives index access to the constants, in the same order as Names(). The colours are copied into
// the table on the first call, so that call must come after the constants above have been
// initialised; code that runs before main in another source file should not be the first to ask
// for a colour by index. The pointer carries no length, so each caller checks the index against
// kNamedColorCount first.
const engine::Color* Table() {
    // As with the names, surplus entries would not compile, while missing ones would leave the
    // last colours without a chosen value and raise no error.
    static const engine::Color table[ColorHelper::kNamedColorCount] = {ColorHelper::AliceBlue,
                                                                       ColorHelper::AntiqueWhite,
                                                                       ColorHelper::Aqua,
                                                                       ColorHelper::Aquamarine,
                                                                       ColorHelper::Azure,
                                                                       ColorHelper::Beige,
                                                                       ColorHelper::Bisque,
                                                                       ColorHelper::Black,
                                                                       ColorHelper::BlanchedAlmond,
                                                                       ColorHelper::Blue,
                                                                       ColorHelper::BlueViolet,
                                                                       ColorHelper::Brown,
                                                                       ColorHelper::Burlywood,
                                                                       ColorHelper::CadetBlue,
                                                                       ColorHelper::Chartreuse,
                                                                       ColorHelper::Chocolate,
                                                                       ColorHelper::Coral,
                                                                       ColorHelper::CornflowerBlue,
                                                                       ColorHelper::Cornsilk,
                                                                       ColorHelper::Crimson,
                                                                       ColorHelper::Cyan,
                                                                       ColorHelper::DarkBlue,
                                                                       ColorHelper::DarkCyan,
                                                                       ColorHelper::DarkGoldenRod,
                                                                       ColorHelper::DarkGray,
                                                                       ColorHelper::DarkGreen,
                                                                       ColorHelper::DarkKhaki,
                                                                       ColorHelper::DarkMagenta,
                                                                       ColorHelper::DarkOliveGreen,
                                                                       ColorHelper::DarkOrange,
                                                                       ColorHelper::DarkOrchid,
                                                                       ColorHelper::DarkRed,
                                                                       ColorHelper::DarkSalmon,
                                                                       ColorHelper::DarkSeaGreen,
                                                                       ColorHelper::DarkSlateBlue,
                                                                       ColorHelper::DarkSlateGray,
                                                                       ColorHelper::DarkTurquoise,
                                                                       ColorHelper::DarkViolet,
                                                                       ColorHelper::DeepPink,
                                                                       ColorHelper::DeepSkyBlue,
                                                                       ColorHelper::DimGray,
                                                                       ColorHelper::DodgerBlue,
                                                                       ColorHelper::FireBrick,
                                                                       ColorHelper::FloralWhite,
                                                                       ColorHelper::ForestGreen,
                                                                       ColorHelper::Fuchsia,
                                                                       ColorHelper::Gainsboro,
                                                                       ColorHelper::GhostWhite,
                                                                       ColorHelper::Gold,
                                                                       ColorHelper::GoldenRod,
                                                                       ColorHelper::Gray,
                                                                       ColorHelper::Green,
                                                                       ColorHelper::GreenYellow,
                                                                       ColorHelper::HoneyDew,
                                                                       ColorHelper::HotPink,
                                                                       ColorHelper::IndianRed,
                                                                       ColorHelper::Indigo,
                                                                       ColorHelper::Ivory,
                                                                       ColorHelper::Khaki,
                                                                       ColorHelper::Lavender,
                                                                       ColorHelper::Lavenderblush,
                                                                       ColorHelper::LawnGreen,
                                                                       ColorHelper::LemonChiffon,
                                                                       ColorHelper::LightBlue,
                                                                       ColorHelper::LightCoral,
                                                                       ColorHelper::LightCyan,
                                                                       ColorHelper::LightGoldenodYellow,
                                                                       ColorHelper::LightGray,
                                                                       ColorHelper::LightGreen,
                                                                       ColorHelper::LightPink,
                                                                       ColorHelper::LightSalmon,
                                                                       ColorHelper::LightSeaGreen,
                                                                       ColorHelper::LightSkyBlue,
                                                                       ColorHelper::LightSlateGray,
                                                                       ColorHelper::LightSteelBlue,
                                                                       ColorHelper::LightYellow,
                                                                       ColorHelper::Lime,
                                                                       ColorHelper::LimeGreen,
                                                                       ColorHelper::Linen,
                                                                       ColorHelper::Magenta,
                                                                       ColorHelper::Maroon,
                                                                       ColorHelper::MediumAquamarine,
                                                                       ColorHelper::MediumBlue,
                                                                       ColorHelper::MediumOrchid,
                                                                       ColorHelper::MediumPurple,
                                                                       ColorHelper::MediumSeaGreen,
                                                                       ColorHelper::MediumSlateBlue,
                                                                       ColorHelper::MediumSpringGreen,
                                                                       ColorHelper::MediumTurquoise,
                                                                       ColorHelper::MediumVioletRed,
                                                                       ColorHelper::MidnightBlue,
                                                                       ColorHelper::Mintcream,
                                                                       ColorHelper::MistyRose,
                                                                       ColorHelper::Moccasin,
                                                                       ColorHelper::NavajoWhite,
                                                                       ColorHelper::Navy,
                                                                       ColorHelper::OldLace,
                                                                       ColorHelper::Olive,
                                                                       ColorHelper::Olivedrab,
                                                                       ColorHelper::Orange,
                                                                       ColorHelper::Orangered,
                                                                       ColorHelper::Orchid,
                                                                       ColorHelper::PaleGoldenRod,
                                                                       ColorHelper::PaleGreen,
                                                                       ColorHelper::PaleTurquoise,
                                                                       ColorHelper::PaleVioletred,
                                                                       ColorHelper::PapayaWhip,
                                                                       ColorHelper::PeachPuff,
                                                                       ColorHelper::Peru,
                                                                       ColorHelper::Pink,
                                                                       ColorHelper::Plum,
                                                                       ColorHelper::PowderBlue,
                                                                       ColorHelper::Purple,
                                                                       ColorHelper::Red,
                                                                       ColorHelper::RosyBrown,
                                                                       ColorHelper::RoyalBlue,
                                                                       ColorHelper::SaddleBrown,
                                                                       ColorHelper::Salmon,
                                                                       ColorHelper::SandyBrown,
                                                                       ColorHelper::SeaGreen,
                                                                       ColorHelper::SeaShell,
                                                                       ColorHelper::Sienna,
                                                                       ColorHelper::Silver,
                                                                       ColorHelper::SkyBlue,
                                                                       ColorHelper::SlateBlue,
                                                                       ColorHelper::SlateGray,
                                                                       ColorHelper::Snow,
                                                                       ColorHelper::SpringGreen,
                                                                       ColorHelper::SteelBlue,
                                                                       ColorHelper::Tan,
                                                                       ColorHelper::Teal,
                                                                       ColorHelper::Thistle,
                                                                       ColorHelper::Tomato,
                                                                       ColorHelper::Turquoise,
                                                                       ColorHelper::Violet,
                                                                       ColorHelper::Wheat,
                                                                       ColorHelper::White,
                                                                       ColorHelper::WhiteSmoke,
                                                                       ColorHelper::Yellow,
                                                                       ColorHelper::YellowGreen};
    return table;
}
}  // namespace

// The throwing form of the lookup, for callers that expect a valid index. TryGetColorAt does the
// same lookup but reports a bad index through its result.
engine::Color ColorHelper::GetColorAt(int index) {
    // Both ends need the test because Table() returns a bare pointer: -1 would read in front of
    // the array and kNamedColorCount just behind it.
    if (index < 0 || index >= kNamedColorCount) throw std::out_of_range("index");
    return Table()[index];
}

// Returns false for an index out of range and leaves the caller's colour as it was, so a default
// placed there beforehand survives. It never throws for a bad index.
bool ColorHelper::TryGetColorAt(int index, engine::Color& color) {
    if (index < 0 || index >= kNamedColorCount) return false;
    color = Table()[index];
    return true;
}

// Gives the name belonging to the colour that GetColorAt returns for the same index; for index 113
// that is "Red". The reference points into the permanent list, so it stays valid and callers need
// not copy the string. A bad index throws std::out_of_range.
const std::string& ColorHelper::GetColorNameAt(int index) {
    if (index < 0 || index >= kNamedColorCount) throw std::out_of_range("index");
    return Names()[index];
}

// Picks one palette entry by index. GetColorAt throws for an index equal to kNamedColorCount, so
// this depends on Range leaving out its upper bound for whole numbers. Aqua and Cyan share a
// value, as do Fuchsia and Magenta, so those two colours have two entries each to be drawn from.
engine::Color ColorHelper::RandomColor() {
    return GetColorAt(engine::Random::Range(0, kNamedColorCount));
}

// Draws each channel independently between the two limits, so the limits bound the brightness but
// not the hue: with 0.5 and 1 the results are light, and equal limits give a grey. The limits are
// not clamped, so callers should stay within 0..1 for a displayable colour.
engine::Color ColorHelper::GetRandomColor(float minValue, float maxValue, bool randomAlpha) {
    float r = engine::Random::Range(minValue, maxValue);
    float g = engine::Random::Range(minValue, maxValue);
    float b = engine::Random::Range(minValue, maxValue);
    // A random alpha uses the same limits as the channels, so a low minValue can make the colour
    // nearly transparent. Without randomAlpha no fourth number is drawn and the colour is opaque.
    float a = randomAlpha ? engine::Random::Range(minValue, maxValue) : 1.0f;
    return {r, g, b, a};
}

// Adds the fixed LIGHT_OFFSET to each colour channel; alpha stays the same. White does not change,
// because its channels are already at the upper limit.
engine::Color ColorHelper::GetLighterColor(engine::Color color) {
    return GetColorWithBrightnessOffset(color, LIGHT_OFFSET);
}
// Uses the same step as GetLighterColor with the opposite sign. The two undo each other only while
// no channel reaches 0 or 1: with a step of 0.2, 0.9 would be lightened to 1 and then darkened to
// 0.8.
engine::Color ColorHelper::GetDarkerColor(engine::Color color) {
    return GetColorWithBrightnessOffset(color, -LIGHT_OFFSET);
}

// Shifts red, green and blue by the same amount instead of scaling them; a positive offset
// lightens, a negative one darkens. With an offset of 0.2, (0.9, 0.5, 0.1) becomes (1, 0.7, 0.3).
// The differences between channels, and so the hue, hold until one of them is clamped; a large
// offset ends in white or black.
engine::Color ColorHelper::GetColorWithBrightnessOffset(engine::Color color, float offset) {
    // The clamp keeps each result within 0..1 even for offsets outside -1..1.
    auto ch = [&](float x) { return std::clamp(x + offset, 0.0f, 1.0f); };
    // Alpha bypasses the shift, so a transparent colour keeps its transparency.
    return {ch(color.r), ch(color.g), ch(color.b), color.a};
}

// Combines two colours in the way the mode asks for. The order of the arguments matters: baseColor
// is the colour being changed, and the modes differ in how much of it survives. Alpha comes from
// baseColor in Tint, ReplaceKeepAlpha and Add, from color in Replace, and from both in Multiply.
engine::Color ColorHelper::Colorize(engine::Color baseColor, engine::Color color, ColoringMode mode) {
    switch (mode) {
        // Keeps the brightness of the base and takes hue and saturation from the other colour.
        // Gray tinted with Orange has value 0.502, hue 0.108 and saturation 1, which gives about
        // (0.502, 0.325, 0), a dark orange.
        case ColoringMode::Tint: {
            float bh, bs, bv, h, s, v;
            ToHsv(baseColor, bh, bs, bv);
            ToHsv(color, h, s, v);
            // bh, bs and v are computed but play no part in the result. Because the tint's own
            // value is dropped, a dark tint does not darken: White tinted with Navy comes out as
            // full blue, about (0, 0, 1).
            return FromHsv(h, s, bv, baseColor.a);
        }
        // Channels within 0..1 stay there when multiplied, so no clamp is needed, and the result
        // is never brighter than either input. Alpha is multiplied too: two colours at 0.5 give
        // 0.25.
        case ColoringMode::Multiply:
            return {baseColor.r * color.r, baseColor.g * color.g, baseColor.b * color.b,
                    baseColor.a * color.a};
        // Nothing of the base remains, its alpha included; ReplaceKeepAlpha is the variant for a
        // base whose transparency must last.
        case ColoringMode::Replace:
            return color;
        case ColoringMode::ReplaceKeepAlpha:
            return {color.r, color.g, color.b, baseColor.a};
        // Sums the channels and cuts them off at 1; there is no lower limit, as channels within
        // 0..1 cannot add up to less than 0. Orange plus Navy gives about (1, 0.647, 0.502). The
        // alpha of the added colour is ignored, so it does not weaken the effect.
        case ColoringMode::Add:
            return {std::min(1.0f, baseColor.r + color.r), std::min(1.0f, baseColor.g + color.g),
                    std::min(1.0f, baseColor.b + color.b), baseColor.a};
    }
    // Reached when the mode matches none of the cases, for example a number cast to the enum. The
    // base colour is then returned unchanged, so a new mode has no effect until it gets a case
    // above.
    return baseColor;
}

}  // namespace Framework
