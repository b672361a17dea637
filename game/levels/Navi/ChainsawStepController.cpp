/*
 * Turns a held chainsaw into cutting progress and effects. The drag callbacks hooked in StartStep
 * do the work: OnBegin opens the surfaces to input, OnDrag checks the progress before it updates
 * effects and character, and OnEnd brings everything back to rest. The step ends from inside
 * OnDrag through CompleteStep, which does its own clean-up because it removes those callbacks.
 * Effects and shaking each keep a flag, so animations change only when the blade enters or leaves
 * an area.
 */
#include "game/levels/Navi/ChainsawStepController.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/dragface/ScratchCards.h"

namespace MorviTransform::Navi::ChainsawStep {

ENGINE_REGISTER_COMPONENT(ChainsawStepController)

void ChainsawStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    plays.Animations({"step4", "step4_1", "idle7"});
}

void ChainsawStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_chainsawSound", _chainsawSound);
    v.Field("_chainsaw", _chainsaw);
    v.Field("_rectBody", _rectBody);
    v.Field("_scratchThornList", _scratchThornList);
    v.Field("_effectList", _effectList);
    v.Field("_doneValue", _doneValue, 0.95f);
    v.Field("_goTutorialList", _goTutorialList);
}

void ChainsawStepController::StartStep() {
    DragInterfaceStep::StartStep();
    SubcribeHammerEvent();
}

void ChainsawStepController::SubcribeHammerEvent() {
    if (_chainsaw)
        _chainsaw->SetCallbackWithAction([this] { OnBegin(); }, [this] { OnDrag(); }, [this] { OnEnd(); });
}

void ChainsawStepController::Play() {
    EnterTool(_chainsaw.Get(), [this] {
        SetupHand();
        SetTutorials(true);
    });
}

void ChainsawStepController::SetTutorials(bool shown) {
    for (const auto& hint : _goTutorialList)
        if (hint) hint->SetActive(shown);
}

void ChainsawStepController::OnBegin() {
    ScratchCards::SetInput(_scratchThornList, true);
    if (_chainsaw) _chainsaw->UseChainSaw();
    HideHand();
    PlaySound(_chainsawSound);
}

void ChainsawStepController::OnDrag() {
    HideHand();
    if (IsStepCompleted()) return;
    // Surfaces at 1.0, 1.0 and 0.9 average about 0.967, above the default 0.95, so the step can
    // end with one of them not fully cut.
    if (ScratchCards::Mean(_scratchThornList) >= _doneValue) {
        StopSound(_chainsawSound);
        ScratchCards::SetShown(_scratchThornList, false);
        CompleteStep();
        return;
    }
    engine::RectTransform* blade = _chainsaw ? _chainsaw->RectDetect() : nullptr;
    for (ChainsawEffect& effect : _effectList) {
        const bool over = Hits(blade, effect.RectEffect.Get());
        // Compares this update's overlap with the last one; while nothing changes neither branch
        // runs, so a looping "bone_fall" is not restarted.
        if (over && !effect.IsThornFalling) {
            effect.IsThornFalling = true;
            if (effect.SkeletonEffect) {
                effect.SkeletonEffect->GetNode().SetActive(true);
                SpineHelper::SpineHelper::SetAnimation(effect.SkeletonEffect.Get(), "bone_fall", true);
            }
        } else if (!over && effect.IsThornFalling) {
            effect.IsThornFalling = false;
            if (effect.SkeletonEffect) effect.SkeletonEffect->GetNode().SetActive(false);
        }
    }
    if (Hits(blade, _rectBody.Get())) {
        SetTutorials(false);
        if (!_isShaking) {
            _isShaking = true;
            SetCharacter("step4", true);
        }
    } else if (_isShaking) {
        _isShaking = false;
        SetCharacter("step4_1", false);
        QueueCharacter("idle7", true);
    }
}

void ChainsawStepController::OnEnd() {
    ScratchCards::SetInput(_scratchThornList, false);
    SetCharacter("step4_1", false);
    QueueCharacter("idle7", true);
    if (_chainsaw) {
        _chainsaw->ReleaseChainSaw();
        _chainsaw->ResetPosition(true, nullptr);
    }
    StopSound(_chainsawSound);
    HideEffects();
}

void ChainsawStepController::HideEffects() {
    for (ChainsawEffect& effect : _effectList) {
        // Clearing the flag as well lets an area that is under the blade at the next grab show its
        // effect again.
        effect.IsThornFalling = false;
        if (effect.SkeletonEffect) effect.SkeletonEffect->GetNode().SetActive(false);
    }
}

void ChainsawStepController::CompleteStep() {
    // A second call would send the chainsaw away again and start another AfterComplete.
    if (IsStepCompleted()) return;
    HideEffects();
    if (_chainsaw) {
        _chainsaw->SetActiveDrag(false);
        // With the callbacks gone, letting go no longer runs OnEnd, whose ResetPosition would pull
        // back a chainsaw that is leaving.
        _chainsaw->RemoveAllEvent();
        _chainsaw->ReleaseChainSaw();
        // Hidden once it has left: the finish screen shows the whole level.
        engine::Ref<Chainsaw> chainsaw = _chainsaw;
        LeaveTool(_chainsaw.Get(), MoveDirection::Left, kLeaveOffset, [chainsaw] {
            if (chainsaw) chainsaw->GetNode().SetActive(false);
        });
    }
    DragInterfaceStep::CompleteStep();
    // Puts the character at rest in place of OnEnd, since "step4" may still be looping from the
    // last cut.
    engine::StartTask(this, AfterComplete());
}

engine::Task ChainsawStepController::AfterComplete() {
    for (int i = 0; i < kSettleFrames; ++i) co_await engine::NextFrame(this);
    SetCharacter("step4_1", false);
    QueueCharacter("idle7", true);
}

void ChainsawStepController::OnDisable() {
    DragInterfaceStep::OnDisable();
    // A step disabled in the middle of a hold may get no OnEnd, and the sound would go on.
    StopSound(_chainsawSound);
}

}  // namespace MorviTransform::Navi::ChainsawStep
