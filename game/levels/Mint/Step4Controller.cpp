/*
 * Connects the mouth card to the iron: Play brings the tool in, and the card's completion event
 * ends the step. The iron itself enables and disables the card's input as it is picked up and
 * dropped, so this class deals with just the start and the end.
 */
#include "game/levels/Mint/Step4Controller.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::Mint {

ENGINE_REGISTER_COMPONENT(Step4Controller)

void Step4Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_iron", _iron);
    v.Field("_mouth", _mouth);
}

void Step4Controller::OnEnable() {
    StepController::OnEnable();
    if (_mouth) _mouth->OnScratchComplete.Add(this, &Step4Controller::OnMouthComplete);
}

void Step4Controller::OnDisable() {
    StepController::OnDisable();
    if (_mouth) _mouth->OnScratchComplete.Remove(this, &Step4Controller::OnMouthComplete);
}

void Step4Controller::Play() {
    if (_iron) _iron->Appear();
}

void Step4Controller::OnMouthComplete() {
    if (_iron) _iron->Disappear();
    if (_mouth) _mouth->GetNode().SetActive(false);
    // If the iron is still held at this point, its "close_eye2" loop is running; this replaces it.
    // As "idle7" loops, there is no end to wait for before completing.
    SpineHelper::SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle7", true);
    CompleteStep();
}

void Step4Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"idle7"});
}

}  // namespace MorviTransform::Mint
