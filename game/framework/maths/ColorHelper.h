/*
 * Declares a set of static colour helpers that share one fixed table and hold no state per object.
 * The named colours can be reached directly as constants or by position, where an int index runs
 * through the alphabetical order and a second lookup gives the name for a position. The random
 * functions draw on generator state shared with other engine code, while the brightness and
 * colouring functions work from their arguments alone. Colours are passed and returned by value,
 * so callers must keep the returned colour, as their own variable is left untouched.
 */
#pragma once
// Framework::ColorHelper: the 140 named colours of the CSS colour table, in alphabetical order
// (AliceBlue .. YellowGreen; a few names are written as the library always spelled them:
// Burlywood, Lavenderblush, LightGoldenodYellow, Mintcream, Olivedrab, Orangered, PaleVioletred),
// random colours from the engine's shared generator, brightness offsets and colouring modes.

#include <array>
#include <string>

#include "engine/base/Math.h"

namespace Framework {

struct ColorHelper {
    // The modes differ most at the extremes. A black base stays black under Tint because its value
    // is 0, and Multiply can only keep or darken a channel in 0..1, as 0.5 times 0.5 gives 0.25.
    // Add can only keep or brighten, as 0.7 plus 0.6 stops at 1. The explicit numbers fix what a
    // cast to int yields, so a new mode should take an unused number instead of shifting these.
    enum class ColoringMode { Tint = 0, Multiply = 1, Replace = 2, ReplaceKeepAlpha = 3, Add = 4 };

    // One sixteenth, which a float holds exactly, so adding and then subtracting it restores a
    // channel such as 0.5 through 0.5625. Clamping breaks that symmetry near the ends: 0.97 rises
    // to 1 and comes back as 0.9375.
    static constexpr float LIGHT_OFFSET = 0.0625f;
    // Must equal the number of colours declared below, as valid positions run from 0 to this count
    // minus one. Adding or removing a colour means changing this value too.
    static constexpr int kNamedColorCount = 140;

    // Position 0. Each position follows from the order of these names, so Black is 7 and
    // YellowGreen is 139. Inserting a name moves every later one up by one, which changes the
    // meaning of any index kept by a caller. The members are const but not constexpr, so they
    // cannot be used in constant expressions, and each needs one definition outside the class.
    static const engine::Color AliceBlue;
    static const engine::Color AntiqueWhite;
    // In the CSS table Aqua equals Cyan, and Fuchsia equals Magenta, so a colour value alone
    // cannot always be turned back into a single name.
    static const engine::Color Aqua;
    static const engine::Color Aquamarine;
    static const engine::Color Azure;
    static const engine::Color Beige;
    static const engine::Color Bisque;
    static const engine::Color Black;
    static const engine::Color BlanchedAlmond;
    static const engine::Color Blue;
    static const engine::Color BlueViolet;
    static const engine::Color Brown;
    static const engine::Color Burlywood;
    static const engine::Color CadetBlue;
    static const engine::Color Chartreuse;
    static const engine::Color Chocolate;
    static const engine::Color Coral;
    static const engine::Color CornflowerBlue;
    static const engine::Color Cornsilk;
    static const engine::Color Crimson;
    static const engine::Color Cyan;
    static const engine::Color DarkBlue;
    static const engine::Color DarkCyan;
    static const engine::Color DarkGoldenRod;
    // In the CSS table DarkGray is lighter than Gray, so these names do not give an order of
    // brightness.
    static const engine::Color DarkGray;
    static const engine::Color DarkGreen;
    static const engine::Color DarkKhaki;
    static const engine::Color DarkMagenta;
    static const engine::Color DarkOliveGreen;
    static const engine::Color DarkOrange;
    static const engine::Color DarkOrchid;
    static const engine::Color DarkRed;
    static const engine::Color DarkSalmon;
    static const engine::Color DarkSeaGreen;
    static const engine::Color DarkSlateBlue;
    static const engine::Color DarkSlateGray;
    static const engine::Color DarkTurquoise;
    static const engine::Color DarkViolet;
    static const engine::Color DeepPink;
    static const engine::Color DeepSkyBlue;
    static const engine::Color DimGray;
    static const engine::Color DodgerBlue;
    static const engine::Color FireBrick;
    static const engine::Color FloralWhite;
    static const engine::Color ForestGreen;
    static const engine::Color Fuchsia;
    static const engine::Color Gainsboro;
    static const engine::Color GhostWhite;
    static const engine::Color Gold;
    static const engine::Color GoldenRod;
    static const engine::Color Gray;
    // The CSS Green has its green channel at about half; Lime is the one with full green.
    static const engine::Color Green;
    static const engine::Color GreenYellow;
    static const engine::Color HoneyDew;
    static const engine::Color HotPink;
    static const engine::Color IndianRed;
    static const engine::Color Indigo;
    static const engine::Color Ivory;
    static const engine::Color Khaki;
    static const engine::Color Lavender;
    static const engine::Color Lavenderblush;
    static const engine::Color LawnGreen;
    static const engine::Color LemonChiffon;
    static const engine::Color LightBlue;
    static const engine::Color LightCoral;
    static const engine::Color LightCyan;
    static const engine::Color LightGoldenodYellow;
    static const engine::Color LightGray;
    static const engine::Color LightGreen;
    static const engine::Color LightPink;
    static const engine::Color LightSalmon;
    static const engine::Color LightSeaGreen;
    static const engine::Color LightSkyBlue;
    static const engine::Color LightSlateGray;
    static const engine::Color LightSteelBlue;
    static const engine::Color LightYellow;
    static const engine::Color Lime;
    static const engine::Color LimeGreen;
    static const engine::Color Linen;
    static const engine::Color Magenta;
    static const engine::Color Maroon;
    static const engine::Color MediumAquamarine;
    static const engine::Color MediumBlue;
    static const engine::Color MediumOrchid;
    static const engine::Color MediumPurple;
    static const engine::Color MediumSeaGreen;
    static const engine::Color MediumSlateBlue;
    static const engine::Color MediumSpringGreen;
    static const engine::Color MediumTurquoise;
    static const engine::Color MediumVioletRed;
    static const engine::Color MidnightBlue;
    static const engine::Color Mintcream;
    static const engine::Color MistyRose;
    static const engine::Color Moccasin;
    static const engine::Color NavajoWhite;
    static const engine::Color Navy;
    static const engine::Color OldLace;
    static const engine::Color Olive;
    static const engine::Color Olivedrab;
    static const engine::Color Orange;
    static const engine::Color Orangered;
    static const engine::Color Orchid;
    static const engine::Color PaleGoldenRod;
    static const engine::Color PaleGreen;
    static const engine::Color PaleTurquoise;
    static const engine::Color PaleVioletred;
    static const engine::Color PapayaWhip;
    static const engine::Color PeachPuff;
    static const engine::Color Peru;
    static const engine::Color Pink;
    static const engine::Color Plum;
    static const engine::Color PowderBlue;
    static const engine::Color Purple;
    static const engine::Color Red;
    static const engine::Color RosyBrown;
    static const engine::Color RoyalBlue;
    static const engine::Color SaddleBrown;
    static const engine::Color Salmon;
    static const engine::Color SandyBrown;
    static const engine::Color SeaGreen;
    static const engine::Color SeaShell;
    static const engine::Color Sienna;
    static const engine::Color Silver;
    static const engine::Color SkyBlue;
    static const engine::Color SlateBlue;
    static const engine::Color SlateGray;
    static const engine::Color Snow;
    static const engine::Color SpringGreen;
    static const engine::Color SteelBlue;
    static const engine::Color Tan;
    static const engine::Color Teal;
    static const engine::Color Thistle;
    static const engine::Color Tomato;
    static const engine::Color Turquoise;
    static const engine::Color Violet;
    static const engine::Color Wheat;
    static const engine::Color White;
    static const engine::Color WhiteSmoke;
    static const engine::Color Yellow;
    static const engine::Color YellowGreen;

    // The colour at a position of the alphabetical order; throws std::out_of_range outside 0..139.
    static engine::Color GetColorAt(int index);
    // Reports an index outside the range through the return value instead of an exception, which
    // suits indices that come from data. Read the colour only after a true result.
    static bool TryGetColorAt(int index, engine::Color& color);
    // Returns a reference, so no string is copied; take a copy if the text is to be changed.
    // Position 2, for example, is Aqua.
    static const std::string& GetColorNameAt(int index);
    // Advances the shared generator, so an extra call also changes what later users of that
    // generator draw.
    static engine::Color RandomColor();
    // Each channel drawn from its min..max (alpha 1 unless asked).
    static engine::Color GetRandomColor(float minValue = 0, float maxValue = 1, bool randomAlpha = false);
    // The argument is a copy, so the call has no effect unless its result is used.
    static engine::Color GetLighterColor(engine::Color color);
    static engine::Color GetDarkerColor(engine::Color color);
    // Adds the offset to red, green and blue (clamped to 0..1), alpha unchanged.
    static engine::Color GetColorWithBrightnessOffset(engine::Color color, float offset);
    // Tint: the base's value and alpha with the colour's hue and saturation; Multiply: channel
    // products; Replace: the colour; ReplaceKeepAlpha: the colour with the base's alpha; Add:
    // channel sums clamped to 1 (alpha of the base).
    static engine::Color Colorize(engine::Color baseColor, engine::Color color, ColoringMode mode);
};

}  // namespace Framework
