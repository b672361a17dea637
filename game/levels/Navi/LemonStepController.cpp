/*
 * Connects the bird, the character's mouth and the skeleton for the lemon step. StartStep gives
 * the bird its callbacks, and Play sets it flying while the character waits. The bird then asks
 * CheckMouth whether the lemon has reached the mouth; a yes starts the eating animation, and its
 * completion ends the step.
 */
#include "game/levels/Navi/LemonStepController.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Navi::LemonStep {

ENGINE_REGISTER_COMPONENT(LemonStepController)

void LemonStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    plays.Animations({"eat1", "eat2", "idle5"});
}

void LemonStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_eatSound", _eatSound);
    v.Field("_birdController", _birdController);
    v.Field("_rectMouth", _rectMouth);
    v.Field("_goArrow", _goArrow);
}

void LemonStepController::StartStep() {
    DragInterfaceStep::StartStep();
    if (!_birdController) return;
    _birdController->_onClickLemon = [this] {
        if (_goArrow) _goArrow->SetActive(false);
    };
    _birdController->OnInit();
    _birdController->_onCheckingCharMouth = [this] { return CheckMouth(); };
}

void LemonStepController::Play() {
    if (_birdController) _birdController->StartFlying();
    if (_skeletonGraphic && !_completeHandler)
        _completeHandler = _skeletonGraphic->AnimationState().Complete.Add(
            [this](engine::TrackEntry entry) { OnAnimationComplete(entry); }, this);
    SetCharacter("eat1", true);
    if (_goArrow) _goArrow->SetActive(true);
}

bool LemonStepController::CheckMouth() {
    // A missing bird or a miss returns before anything plays, so the waiting animation goes on
    // undisturbed.
    if (!_birdController || !Hits(_birdController->RectLemonDetect(), _rectMouth.Get())) return false;
    Vibrate(kEatVibration);
    PlaySound(_eatSound);
    SetCharacter("eat2", false);
    QueueCharacter("idle5", true);
    return true;
}

void LemonStepController::OnAnimationComplete(engine::TrackEntry entry) {
    // "eat1" and "idle5" play on the same skeleton, and their completions must not end the step.
    if (!entry || entry->AnimationName() != "eat2") return;
    RemoveHandler();
    CompleteStep();
}

void LemonStepController::RemoveHandler() {
    if (_skeletonGraphic && _completeHandler)
        _skeletonGraphic->AnimationState().Complete.Remove(_completeHandler);
    _completeHandler = 0;
}

void LemonStepController::OnDestroy() {
    RemoveHandler();
    if (_birdController) {
        // Both callbacks capture this step, so they are cleared before it goes; otherwise the bird
        // could call into a destroyed object.
        _birdController->_onClickLemon = nullptr;
        _birdController->_onCheckingCharMouth = nullptr;
    }
    DragInterfaceStep::OnDestroy();
}

}  // namespace MorviTransform::Navi::LemonStep
