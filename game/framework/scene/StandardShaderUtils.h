#pragma once
// Framework::StandardShaderUtils: switches a standard-shader material between its blend modes.
//
// | mode          | _Mode | _SrcBlend | _DstBlend          | _ZWrite | keyword on              | queue |
// |---------------|-------|-----------|--------------------|---------|-------------------------|-------|
// | Opaque 0      | 0     | One       | Zero               | 1       | -                       | -1    |
// | Cutout 1      | 1     | One       | Zero               | 1       | _ALPHATEST_ON           | 2450  |
// | Fade 2        | 2     | SrcAlpha  | OneMinusSrcAlpha   | 0       | _ALPHABLEND_ON          | 3000  |
// | Transparent 3 | 3     | One       | OneMinusSrcAlpha   | 1       | _ALPHAPREMULTIPLY_ON    | 3000  |
// The other two keywords are switched off. A depth-write argument other than -1 replaces the
// mode's default.

#include "game/framework/scene/Material.h"

namespace Framework {

struct StandardShaderUtils {
    enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };
    // The engine's blend factor numbers.
    enum class BlendFactor { Zero = 0, One = 1, SrcAlpha = 5, OneMinusSrcAlpha = 10 };
    static constexpr const char* kAlphaTest = "_ALPHATEST_ON";
    static constexpr const char* kAlphaBlend = "_ALPHABLEND_ON";
    static constexpr const char* kAlphaPremultiply = "_ALPHAPREMULTIPLY_ON";

    static void ChangeRenderMode(Material& material, BlendMode mode, int depthWrite = -1);
};

}  // namespace Framework
