#pragma once
// GrellTransform::JudgeType: the verdict of a monster level, decided by its level controller from
// the number of failed steps (none: Perfect, one: Nice, two or more: Bad) and shown by the judge
// screen.

#include "engine/core/Fields.h"

namespace GrellTransform {

enum class JudgeType : int { None = 0, Nice = 1, Perfect = 2, Bad = 3 };

}  // namespace GrellTransform

ENGINE_ENUM(GrellTransform::JudgeType, {"None", 0}, {"Nice", 1}, {"Perfect", 2}, {"Bad", 3});
