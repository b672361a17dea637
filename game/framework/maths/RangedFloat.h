#pragma once
// Framework::RangedFloat: a float range, edited in the inspector between MinMaxRange limits.

#include "engine/core/Fields.h"

namespace Framework {

struct RangedFloat {
    RangedFloat() = default;
    RangedFloat(float min_, float max_) : min(min_), max(max_) {}
    float min = 0;
    float max = 0;
    void Fields(engine::FieldVisitor& v) {
        v.Field("min", min);
        v.Field("max", max);
    }
};

}  // namespace Framework
