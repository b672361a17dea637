#pragma once
// MorviTransform::Doll2::CleanStep::CleanPart: the part the clean step is cleaning.

namespace MorviTransform::Doll2::CleanStep {

enum class CleanPart { Body = 0, Face = 1 };

}  // namespace MorviTransform::Doll2::CleanStep
