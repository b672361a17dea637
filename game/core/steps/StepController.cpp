#include "game/core/steps/StepController.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenTools.h"

namespace MorviTransform {

void StepController::Fields(engine::FieldVisitor& v) {
    v.Method("CompleteStep", &StepController::CompleteStep);
}

void StepController::OnEnable() {
    UIScreenTools::OnToolClick.Add(this, &StepController::OnToolClicked);
}

void StepController::OnDisable() {
    UIScreenTools::OnToolClick.Remove(this, &StepController::OnToolClicked);
}

void StepController::Init(int stepIndex, ILevelController* levelController, UIScreenTools* screenTools,
                          engine::RectTransform* characterContainer, engine::SkeletonView* skeletonGraphic) {
    _stepIndex = stepIndex;
    _levelController = levelController;
    _levelControllerObject = dynamic_cast<engine::Component*>(levelController);
    _screenTools = screenTools;
    _characterContainer = characterContainer;
    _skeletonGraphic = skeletonGraphic;
}

void StepController::OnToolClicked(int toolIndex) {
    if (toolIndex != _stepIndex) return;
    if (_screenTools) _screenTools->OnHide();
    ZoomInCharacter();
    Play();
}

void StepController::StartStep() {
    if (_screenTools) {
        _screenTools->OnShow();
        _screenTools->SetToolStatus(_stepIndex, UIItemTool::ToolState::Unlocked);
    }
    ZoomOutCharacter();
}

void StepController::CompleteStep() {
    if (_isStepCompleted) {
        engine::Log::Warn("Step " + std::to_string(_stepIndex) + " completed again; ignored (" + Path() +
                          ")");
        return;
    }
    _isStepCompleted = true;
    if (_screenTools) _screenTools->SetToolStatus(_stepIndex, UIItemTool::ToolState::Done);
    if (_levelController && _levelControllerObject) _levelController->NextStep();
}

void StepController::ZoomInCharacter() {
    if (_characterContainer) {
        engine::Tween::Kill(_characterContainer.Get());
        engine::Tween::Scale(_characterContainer, kZoomInScale, kZoomDuration);
    }
    if (_skeletonGraphic) {
        engine::RectTransform& rt = _skeletonGraphic->Transform();
        engine::Tween::Kill(&rt);
        engine::Tween::AnchorPosY(rt, kZoomInRise, kZoomDuration).SetRelative(true);
    }
}

void StepController::ZoomOutCharacter() {
    if (_characterContainer) {
        engine::Tween::Kill(_characterContainer.Get());
        engine::Tween::Scale(_characterContainer, 1.0f, kZoomDuration);
    }
    if (_skeletonGraphic) {
        engine::RectTransform& rt = _skeletonGraphic->Transform();
        engine::Tween::Kill(&rt);
        engine::Tween::AnchorPosY(rt, 0, kZoomDuration);
    }
}

}  // namespace MorviTransform
