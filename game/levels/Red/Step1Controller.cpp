/*
 * Waits for one scratch card to complete, then clears the tools and hands the step on. Play
 * subscribes OnClearLine, which ends in CompleteStep directly or at the end of a tween.
 */
#include "game/levels/Red/Step1Controller.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::Red {

ENGINE_REGISTER_COMPONENT(Step1Controller)

void Step1Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_laserGun", _laserGun);
    v.Field("_line", _line);
}

void Step1Controller::ZoomInCharacter() {
    ZoomInBy(kZoomInScale, {kZoomShiftX, kZoomShiftY});
}

void Step1Controller::Play() {
    if (_laserGun) _laserGun->Appear();
    if (_line) _line->OnScratchComplete.Add(this, &Step1Controller::OnClearLine);
}

void Step1Controller::OnClearLine() {
    if (_line) {
        _line->OnScratchComplete.Remove(this, &Step1Controller::OnClearLine);
        _line->GetNode().SetActive(false);
    }
    if (_laserGun) _laserGun->Disappear();
    // Without a skeleton there is nothing to slide back, so the step completes at once.
    if (!_skeletonGraphic) {
        CompleteStep();
        return;
    }
    engine::RectTransform& rt = _skeletonGraphic->Transform();
    // Ends tweens already on this transform, so none competes with the return to X 0.
    engine::Tween::Kill(&rt);
    engine::Tween::AnchorPosX(rt, 0, kReturnDuration).OnComplete([self = engine::Ref<Step1Controller>(this)] {
        if (self) self->CompleteStep();
    });
}

}  // namespace MorviTransform::Red
