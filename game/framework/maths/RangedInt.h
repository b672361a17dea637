#pragma once
// Framework::RangedInt: an integer range, edited in the inspector between MinMaxRange limits.

#include "engine/core/Fields.h"

namespace Framework {

struct RangedInt {
    RangedInt() = default;
    RangedInt(int min_, int max_) : min(min_), max(max_) {}
    int min = 0;
    int max = 0;
    void Fields(engine::FieldVisitor& v) {
        v.Field("min", min);
        v.Field("max", max);
    }
};

}  // namespace Framework
