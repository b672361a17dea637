#pragma once
// GrellTransform::LevelController: the root of a monster level, a state machine over Initialize,
// Showcase, Play, Judge and Finish.
//
//   StartLevel  the tool bar loads the level's tool pictures (all slots locked), the judge screen
//               its final picture, the ad-offer screen the same pictures; then Initialize.
//   Initialize  Init(monster) on every step in list order; the monster is lowered 1000 units.
//   Showcase    the monster rises 1000 units over 0.8 s (InOutExpo) while the tool bar plays its
//               showcase; then the in-level screen shows, the bar's tutorial hand, and Play.
//   Play        StartStep(0).
//   Judge       the tool bar hides; the judge screen rates the run by the failed steps (none:
//               Perfect, one: Nice, more: Bad) and hands back to Finish.
//   Finish      the rate popup is offered once ever (the "rate" key), the hide of the judge, the
//               level recorded as complete (next level unlocked), 1 s, then the finish screen
//               adopts the level's own rectangle at scale 0.8.
//
// StartStep(i) waits one frame (bound to the level), finds the first step whose StepIndex is i and
// either skips it (it is already successful: a linked step settled it) or starts it by its
// StepType: Ads shows the ad offer with the step's picture, Tool unlocks its slot (showing the bar
// when it is hidden), None shows the progress bar when the step has progress and Begins it.
//
// A step's finish (OnStepFinish of the current StepIndex; any other index is logged and ignored)
// marks a Tool step's slot done, hides the progress bar and hands over after 0.5 s, or 2 s with
// the success overlay when the step asks for it. A second finish of the same step is logged at
// warning level and ignored, so a step can never hand over twice. The hand-over is a real-time delayed call
// tagged "GAMEPLAY" and bound to the level: the time scale does not stretch it, and leaving the level cancels
// it. The judge's continuation and the 1-second wait of Finish are bound to the level too, so a level left
// during its judge records nothing and opens no finish screen or rate popup.

#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LevelState.h"
#include "game/shell/flow/BaseLevelController.h"
#include "game/shell/flow/JudgeType.h"

namespace engine {
class CanvasGroup;
class Node;
class RectTransform;
}  // namespace engine
class StepCompleteFx;
class UIScreenTools;
class UIScreenIngame;
class UIScreenProgress;
class UIScreenAdsTool;
class UIScreenJudge;
class FinishScreen;
class RateUs;
class LevelConfigCollection;

namespace GrellTransform {

class LevelController : public BaseLevelController {
    ENGINE_COMPONENT(LevelController, "GrellTransform.LevelController")
public:
    static constexpr float kMonsterOffscreenOffset = 1000;
    static constexpr float kShowcaseDuration = 0.8f;
    static constexpr float kHandOverDelay = 0.5f;
    static constexpr float kHandOverDelayWithFx = 2.0f;
    static constexpr float kFinishDelay = 1.0f;
    static constexpr float kFinishCharacterScale = 0.8f;
    static constexpr const char* kRateKey = "rate";

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void StartLevel(LevelConfig* levelConfig) override;

    void UpdateState(LevelState levelState);
    void StartStep(int stepIndex);
    void StartNextStep();
    void HandleToolClick(int toolIndex);
    void HandleAcceptWatchAds();
    void HandleRefuseWatchAdsAction();
    void OnPlayerFinishAds(bool isSuccess);
    void HandleCompleteStep(int step, bool isShowSuccessScreen);
    void HandleUpdateStepProgress(float percent);
    JudgeType GetJudgeType() const;

    LevelState CurrentState() const { return _currentState; }
    GrellTransformStepController* CurrentStep() const { return _currentStep.Get(); }
    int CurrentStepIndex() const { return _currentStepIndex; }
    const std::vector<engine::Ref<GrellTransformStepController>>& Steps() const { return _steps; }
    engine::SkeletonView* MonsterSpineView() const { return _monsterSpine.Get(); }

protected:
    engine::Task UpdateStateRoutine(LevelState levelState);
    engine::Task ShowcaseRoutine();
    engine::Task FinishRoutine();
    engine::Task StartStepRoutine(int stepIndex);

    // The screens, looked up in the registry at every use.
    ::StepCompleteFx* StepCompleteFx() const;
    UIScreenTools* _toolScreen() const;
    UIScreenIngame* _buttonsScreen() const;
    UIScreenProgress* _progressScreen() const;
    UIScreenAdsTool* _adDecisionScreen() const;
    UIScreenJudge* _judgeScreen() const;
    FinishScreen* _finishScreen() const;
    RateUs* _ratusPopup() const;
    LevelConfigCollection* _levelConfigCollection() const;

    engine::Ref<engine::SkeletonView> _monsterSpine;
    std::vector<engine::Ref<GrellTransformStepController>> _steps;
    // Kept for picture taking; no behaviour.
    float _scaleValue = 0.8f;
    float _monsterAnchorY = -150;
    engine::Ref<engine::Node> _pictureFrame;
    engine::Ref<engine::RectTransform> _pictureFrameMask;
    engine::Ref<engine::CanvasGroup> _flash;

    LevelState _currentState = LevelState::None;
    engine::Ref<GrellTransformStepController> _currentStep;
    int _currentStepIndex = 0;
    engine::Ref<GrellTransformStepController> _handedOverStep;  // the step whose finish was handled
};

}  // namespace GrellTransform
