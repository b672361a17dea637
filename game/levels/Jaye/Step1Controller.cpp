/*
 * Counts finished scratch cards and completes the step on the second one. Play subscribes to both
 * cards before the towel appears, each completion reaches the same OnCardComplete, and OnDisable
 * drops the subscriptions.
 */
#include "game/levels/Jaye/Step1Controller.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::Jaye {

ENGINE_REGISTER_COMPONENT(Step1Controller)

void Step1Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_towel", _towel);
    v.Field("_blood", _blood);
    v.Field("_tears", _tears);
}

void Step1Controller::OnDisable() {
    StepController::OnDisable();
    if (_blood) _blood->OnScratchComplete.Remove(this, &Step1Controller::OnCardComplete);
    if (_tears) _tears->OnScratchComplete.Remove(this, &Step1Controller::OnCardComplete);
}

void Step1Controller::ZoomInCharacter() {
    ZoomInBy(kZoomInScale, {0, kZoomRise});
}

void Step1Controller::Play() {
    if (_blood) _blood->OnScratchComplete.Add(this, &Step1Controller::OnCardComplete);
    if (_tears) _tears->OnScratchComplete.Add(this, &Step1Controller::OnCardComplete);
    if (_towel) _towel->Appear();
}

void Step1Controller::OnCardComplete() {
    ++_count;
    // The exact comparison lets the ending run once: a count of 1 waits for the other card, and a
    // count above 2 is ignored.
    if (_count != kCardCount) return;
    SpineHelper::SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle", true);
    // The blood card is hidden here whichever card came last; the tears card's object is left as
    // it is.
    if (_blood) _blood->GetNode().SetActive(false);
    if (_towel) _towel->Disappear();
    CompleteStep();
}

// Lists the animation that OnCardComplete plays, so the two names have to stay the same.
void Step1Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"idle"});
}

}  // namespace MorviTransform::Jaye
