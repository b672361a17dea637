/*
 * Drives a character level from its first step to the finish screen. StartLevel binds the steps to
 * the screens and starts the showcase routine, which ends by starting step 0. From there each
 * completed step calls back through NextStep, and _currentStepIndex records how far the level has
 * got.
 */
#include "game/core/steps/LevelController.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/config/LevelConfig.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/StepCompleteFx.h"
#include "game/shell/screens/UIScreenIngame.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/ui/UIManager.h"

namespace MorviTransform {

ENGINE_REGISTER_COMPONENT(LevelController)

void LevelController::Fields(engine::FieldVisitor& v) {
    v.Field("_characterContainer", _characterContainer);
    v.Field("_skeletonGraphic", _skeletonGraphic);
    v.Field("_stepControllers", _stepControllers);
}

void LevelController::StartLevel(LevelConfig* levelConfig) {
    BaseLevelController::StartLevel(levelConfig);
    UIManager* ui = UIManager::Instance();
    _screenTools = ui->RequireScreen<UIScreenTools>();
    _screenIngame = ui->RequireScreen<UIScreenIngame>();
    _stepCompleteFxScreen = ui->GetScreen<StepCompleteFx>();
    if (_screenTools && levelConfig) _screenTools->LoadConfig(levelConfig->ToolSprites);
    for (std::size_t i = 0; i < _stepControllers.size(); ++i) {
        if (!_stepControllers[i]) {
            engine::Log::Error("Level step " + std::to_string(i) + " missing on " + Path());
            // The gap keeps its index, so later steps still match their tool slots; the hand-over
            // logs an error and stops when it reaches the gap.
            continue;
        }
        _stepControllers[i]->Init(static_cast<int>(i), this, _screenTools.Get(), _characterContainer.Get(),
                                  _skeletonGraphic.Get());
    }
    // Started after the Init loop, because StartStep works on the references that Init hands to
    // the step.
    engine::StartTask(this, PlayShowcase());
}

engine::Task LevelController::PlayShowcase() {
    if (_screenTools) co_await _screenTools->PlayShowcaseAnimation();
    if (_screenIngame) _screenIngame->OnShow();
    if (_screenTools) _screenTools->PlayTutorial();
    if (_stepControllers.empty() || !_stepControllers[0]) {
        engine::Log::Error("Level has no first step: " + Path());
        co_return;
    }
    _stepControllers[0]->StartStep();
}

void LevelController::NextStep() {
    engine::StartTask(this, NextStepRoutine());
}

engine::Task LevelController::NextStepRoutine() {
    // With three steps, index 2 is the last. The cast keeps the subtraction signed: an empty list
    // gives -1 here, where an unsigned size would wrap round.
    if (_currentStepIndex == static_cast<int>(_stepControllers.size()) - 1) {
        OnCompleteLevel();
        co_return;
    }
    if (_stepCompleteFxScreen) _stepCompleteFxScreen->OnShow();
    co_await FrameWaitHelpers::Wait(this, kStepHandOverDelay);
    // Advanced only after the wait, so CurrentStepIndex still reports the finished step while the
    // success overlay's delay runs.
    ++_currentStepIndex;
    if (_currentStepIndex >= static_cast<int>(_stepControllers.size()) ||
        !_stepControllers[_currentStepIndex]) {
        engine::Log::Error("Level step " + std::to_string(_currentStepIndex) + " missing on " + Path());
        co_return;
    }
    _stepControllers[_currentStepIndex]->StartStep();
}

void LevelController::OnCompleteLevel() {
    // Reached without the hand-over delay, and _currentStepIndex stays on the last step.
    FinishScreen* finish = UIManager::Instance()->ShowScreen<FinishScreen>();
    if (!finish) {
        engine::Log::Error("UIManager: screen FinishScreen is not registered");
        return;
    }
    finish->LoadCharacter(&Transform(), kFinishCharacterScale, true);
}

}  // namespace MorviTransform
