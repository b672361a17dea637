#pragma once
// Framework::MinMaxRangeAttribute: a RangedFloat or RangedInt field edited between two limits.

namespace Framework {

struct MinMaxRangeAttribute {
    MinMaxRangeAttribute(float min, float max) : Min(min), Max(max) {}
    float Min;
    float Max;
};

}  // namespace Framework
