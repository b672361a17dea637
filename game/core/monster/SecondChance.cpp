/*
 * Links a retry step to an earlier one through plain pointer checks, keeping no state of its own.
 */
#include "game/core/monster/SecondChance.h"

#include "engine/base/Log.h"
#include "game/core/monster/GrellTransformStepController.h"

void SecondChance::CopyResult(GrellTransformStepController& self, const GrellTransformStepController* linked,
                              int stepIndex) {
    // A finish with another index leaves the step's own result alone; a matching one overwrites
    // it, with false as well as true.
    if (linked && stepIndex == linked->StepIndex) self.IsSuccess = linked->IsSuccess;
}

void SecondChance::MarkLinked(GrellTransformStepController* linked) {
    if (linked) linked->IsSuccess = true;
}

bool SecondChance::CheckLink(const GrellTransformStepController& self,
                             const GrellTransformStepController* linked) {
    if (linked) return true;
    engine::Log::Error(std::string(self.TypeName()) + ": the linked earlier step is not set on " +
                       self.Path());
    return false;
}
