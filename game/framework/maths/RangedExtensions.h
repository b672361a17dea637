#pragma once
// Framework::RangedExtensions: a value inside a range; both range kinds give a float.

#include <algorithm>

#include "game/framework/maths/RangedFloat.h"
#include "game/framework/maths/RangedInt.h"

namespace Framework {

struct RangedExtensions {
    // min + (max - min) x t, with t clamped to 0..1.
    template <class Range>
    static float LerpFromRange(const Range& range, float t) {
        return LerpFromRangeUnclamped(range, std::clamp(t, 0.0f, 1.0f));
    }
    template <class Range>
    static float LerpFromRangeUnclamped(const Range& range, float t) {
        return static_cast<float>(range.min) +
               (static_cast<float>(range.max) - static_cast<float>(range.min)) * t;
    }
};

}  // namespace Framework
