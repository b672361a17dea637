/*
 * Ties a retry of the right eye's drop to the earlier step through SecondChance, while EyeDropStep
 * does the playing. The finish handler covers the earlier step's result, and the MarkLinked
 * override covers the case where the retry itself is played.
 */
#include "game/levels/MrTomato/MrTomatoStepEyeDropsRightAgain.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/SecondChance.h"

ENGINE_REGISTER_COMPONENT(MrTomatoStepEyeDropsRightAgain)

void MrTomatoStepEyeDropsRightAgain::Fields(engine::FieldVisitor& v) {
    EyeDropStep::Fields(v);
    v.Field("_previousStep", _previousStep);
}

void MrTomatoStepEyeDropsRightAgain::OnEnable() {
    EyeDropStep::OnEnable();
    SecondChance::CheckLink(*this, _previousStep.Get());
    // Removed in OnDisable with the same pair, so the handler is held only while the step is
    // enabled.
    OnStepFinish.Add(this, &MrTomatoStepEyeDropsRightAgain::OnPreviousStepFinish);
}

void MrTomatoStepEyeDropsRightAgain::OnDisable() {
    EyeDropStep::OnDisable();
    OnStepFinish.Remove(this, &MrTomatoStepEyeDropsRightAgain::OnPreviousStepFinish);
}

void MrTomatoStepEyeDropsRightAgain::OnPreviousStepFinish(int stepIndex, bool /*isShowFxSuccess*/) {
    SecondChance::CopyResult(*this, _previousStep.Get(), stepIndex);
}

void MrTomatoStepEyeDropsRightAgain::MarkLinked() {
    SecondChance::MarkLinked(_previousStep.Get());
}
