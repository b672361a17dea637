/*
 * Turns the completion of the face card into the end of the step: Play subscribes before the
 * sprayer comes in, and OnFaceClean undoes the subscription, clears both objects away and
 * completes.
 */
#include "game/levels/Red/Step3Controller.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::Red {

ENGINE_REGISTER_COMPONENT(Step3Controller)

using SpineHelper::SpineHelper;

void Step3Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_face", _face);
    v.Field("_sprayer", _sprayer);
}

void Step3Controller::ZoomInCharacter() {
    if (!_characterContainer) return;
    // Stops tweens already on the container, so the scale to 0.9 has no rival.
    engine::Tween::Kill(_characterContainer.Get());
    engine::Tween::Scale(_characterContainer, kZoomScale, kZoomDuration);
}

void Step3Controller::Play() {
    if (_face) _face->OnScratchComplete.Add(this, &Step3Controller::OnFaceClean);
    if (_sprayer) _sprayer->Appear();
}

void Step3Controller::OnFaceClean() {
    // Unsubscribed first, so a repeated completion event cannot finish the step twice.
    if (_face) _face->OnScratchComplete.Remove(this, &Step3Controller::OnFaceClean);
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle7", true);
    if (_face) _face->GetNode().SetActive(false);
    if (_sprayer) _sprayer->Disappear();
    CompleteStep();
}

void Step3Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"idle7"});
}

}  // namespace MorviTransform::Red
