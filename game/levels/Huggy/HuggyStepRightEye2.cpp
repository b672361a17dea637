/*
 * Ties this eye step to an earlier one in both directions: the finish event copies the earlier
 * step's result here, and MarkLinked writes this step's result back. The subscription lasts from
 * OnEnable to OnDisable.
 */
#include "game/levels/Huggy/HuggyStepRightEye2.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/SecondChance.h"

ENGINE_REGISTER_COMPONENT(HuggyStepRightEye2)

void HuggyStepRightEye2::Fields(engine::FieldVisitor& v) {
    EyeDropStep::Fields(v);
    v.Field("_lastStep", _lastStep);
}

void HuggyStepRightEye2::OnEnable() {
    EyeDropStep::OnEnable();
    SecondChance::CheckLink(*this, _lastStep.Get());
    OnStepFinish.Add(this, &HuggyStepRightEye2::OnLastStepFinish);
}

void HuggyStepRightEye2::OnDisable() {
    EyeDropStep::OnDisable();
    OnStepFinish.Remove(this, &HuggyStepRightEye2::OnLastStepFinish);
}

void HuggyStepRightEye2::OnLastStepFinish(int stepIndex, bool /*isShowSuccessFx*/) {
    SecondChance::CopyResult(*this, _lastStep.Get(), stepIndex);
}

// Copies the current IsSuccess, so it has to be set on this step before the call.
void HuggyStepRightEye2::MarkLinked() {
    if (HuggyStepRightEye* last = _lastStep.Get()) last->IsSuccess = IsSuccess;
}
