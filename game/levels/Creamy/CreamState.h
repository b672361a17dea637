#pragma once
// MorviTransform::Creamy::PaletteKnifeStep::CreamState: the cream group the palette knife works
// on; the step stores 3 once the eye group is done.

#include "engine/core/Fields.h"

namespace MorviTransform::Creamy::PaletteKnifeStep {

enum class CreamState { CreamHead = 0, CreamInOreo = 1, CreamEye = 2 };

}  // namespace MorviTransform::Creamy::PaletteKnifeStep

ENGINE_ENUM(MorviTransform::Creamy::PaletteKnifeStep::CreamState, {"CreamHead", 0}, {"CreamInOreo", 1},
            {"CreamEye", 2});
