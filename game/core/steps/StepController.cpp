/*
 * Implements the cycle shared by character steps: StartStep offers the tool, a tap on it zooms in
 * and calls Play, and CompleteStep reports to the level. The zoom helpers all tween the character
 * container's scale and the view's anchored position, killing earlier tweens on both first. Init
 * must come before StartStep, since it supplies the objects used here.
 */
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
    // The event is static and shared by all steps, so the handler must come off in OnDisable and
    // filter by index.
    UIScreenTools::OnToolClick.Add(this, &StepController::OnToolClicked);
}

void StepController::OnDisable() {
    UIScreenTools::OnToolClick.Remove(this, &StepController::OnToolClicked);
}

void StepController::Init(int stepIndex, ILevelController* levelController, UIScreenTools* screenTools,
                          engine::RectTransform* characterContainer, engine::SkeletonView* skeletonGraphic) {
    _stepIndex = stepIndex;
    _levelController = levelController;
    // The interface pointer cannot tell whether its object still lives, so the same object is also
    // held as a component. A controller that is not a component gives null here, and CompleteStep
    // then does not call it.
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
    // Set before NextStep, so a completion triggered again from within that call stops at the
    // check above.
    _isStepCompleted = true;
    if (_screenTools) _screenTools->SetToolStatus(_stepIndex, UIItemTool::ToolState::Done);
    if (_levelController && _levelControllerObject) _levelController->NextStep();
}

void StepController::ZoomInCharacter() {
    ZoomInBy(kZoomInScale, {0, kZoomInRise});
}

engine::RectTransform* StepController::StartZoom(float scale) {
    if (_characterContainer) {
        // Zooming in and out drive the same scale, so an unfinished zoom has to stop before the
        // next one starts.
        engine::Tween::Kill(_characterContainer.Get());
        engine::Tween::Scale(_characterContainer, scale, kZoomDuration);
    }
    if (!_skeletonGraphic) return nullptr;
    engine::RectTransform& rt = _skeletonGraphic->Transform();
    engine::Tween::Kill(&rt);
    return &rt;
}

void StepController::ZoomInBy(float scale, engine::Vector2 by) {
    engine::RectTransform* rt = StartZoom(scale);
    if (!rt) return;
    // A rise alone leaves the x alone (another tween may own it).
    if (by.x == 0)
        engine::Tween::AnchorPosY(*rt, by.y, kZoomDuration).SetRelative(true);
    else
        engine::Tween::AnchorPos(*rt, by, kZoomDuration).SetRelative(true);
}

void StepController::ZoomInToY(float scale, float y) {
    // The target is absolute, so the view ends at the same y wherever an interrupted zoom left it.
    if (engine::RectTransform* rt = StartZoom(scale)) engine::Tween::AnchorPosY(*rt, y, kZoomDuration);
}

void StepController::ZoomInTo(float scale, engine::Vector2 to) {
    if (engine::RectTransform* rt = StartZoom(scale)) engine::Tween::AnchorPos(*rt, to, kZoomDuration);
}

void StepController::ZoomOutCharacter() {
    if (_characterContainer) {
        engine::Tween::Kill(_characterContainer.Get());
        engine::Tween::Scale(_characterContainer, 1.0f, kZoomDuration);
    }
    if (_skeletonGraphic) {
        engine::RectTransform& rt = _skeletonGraphic->Transform();
        engine::Tween::Kill(&rt);
        // An absolute zero undoes a rise of any height; x is not touched here.
        engine::Tween::AnchorPosY(rt, 0, kZoomDuration);
    }
}

}  // namespace MorviTransform
