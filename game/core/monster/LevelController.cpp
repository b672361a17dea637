/*
 * Runs a monster level as a chain of tasks in which each state requests the next through
 * UpdateState. In Play, StartStep looks up a step and starts it, and the step's finish returns
 * through the static OnStepFinish event to HandleCompleteStep, whose delayed call starts the next
 * step or moves on to the judge. The tool, ad and finish handlers all act on _currentStep, so it
 * must be set before a step can begin or finish. Screens are fetched at each use and may be null;
 * a missing judge or finish screen ends the flow with a logged error.
 */
#include "game/core/monster/LevelController.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/config/ConfigManager.h"
#include "game/shell/config/LevelConfig.h"
#include "game/shell/config/LevelConfigCollection.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataUser.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/popups/RateUs.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/StepCompleteFx.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenIngame.h"
#include "game/shell/screens/UIScreenJudge.h"
#include "game/shell/screens/UIScreenProgress.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/ui/UIManager.h"

namespace GrellTransform {

ENGINE_REGISTER_COMPONENT(LevelController)

void LevelController::Fields(engine::FieldVisitor& v) {
    v.Field("_monsterSpine", _monsterSpine);
    v.Field("_steps", _steps);
    // The third arguments here and on the next line match the initialisers in the header (0.8 and
    // -150), so change both places together.
    v.Field("_scaleValue", _scaleValue, 0.8f);
    v.Field("_monsterAnchorY", _monsterAnchorY, -150.0f);
    v.Field("_pictureFrame", _pictureFrame);
    v.Field("_pictureFrameMask", _pictureFrameMask);
    v.Field("_flash", _flash);
}

void LevelController::OnEnable() {
    // These events are static and know nothing of which level is active. Each Add needs its
    // matching Remove in OnDisable, or a disabled level would go on answering clicks and step
    // finishes.
    UIScreenTools::OnToolClick.Add(this, &LevelController::HandleToolClick);
    UIScreenAdsTool::OnRefuseWatchAds.Add(this, &LevelController::HandleRefuseWatchAdsAction);
    UIScreenAdsTool::OnAcceptWatchAds.Add(this, &LevelController::HandleAcceptWatchAds);
    GrellTransformStepController::OnStepFinish.Add(this, &LevelController::HandleCompleteStep);
    GrellTransformStepController::OnUpdateStepProgress.Add(this, &LevelController::HandleUpdateStepProgress);
}

void LevelController::OnDisable() {
    UIScreenTools::OnToolClick.Remove(this, &LevelController::HandleToolClick);
    UIScreenAdsTool::OnRefuseWatchAds.Remove(this, &LevelController::HandleRefuseWatchAdsAction);
    UIScreenAdsTool::OnAcceptWatchAds.Remove(this, &LevelController::HandleAcceptWatchAds);
    GrellTransformStepController::OnStepFinish.Remove(this, &LevelController::HandleCompleteStep);
    GrellTransformStepController::OnUpdateStepProgress.Remove(this,
                                                              &LevelController::HandleUpdateStepProgress);
}

// ---- screens ---------------------------------------------------------------------------------

static UIManager* Ui() {
    // Returns null when there is no UI manager, which lets every getter below return null instead
    // of calling through a missing object.
    return UIManager::HasInstance() ? UIManager::Instance() : nullptr;
}

::StepCompleteFx* LevelController::StepCompleteFx() const {
    UIManager* ui = Ui();
    // The method has the same name as the screen class, so the leading :: is needed to name the
    // type inside this class.
    return ui ? ui->GetScreen<::StepCompleteFx>() : nullptr;
}
UIScreenTools* LevelController::_toolScreen() const {
    UIManager* ui = Ui();
    return ui ? ui->GetScreen<UIScreenTools>() : nullptr;
}
UIScreenIngame* LevelController::_buttonsScreen() const {
    UIManager* ui = Ui();
    return ui ? ui->GetScreen<UIScreenIngame>() : nullptr;
}
UIScreenProgress* LevelController::_progressScreen() const {
    UIManager* ui = Ui();
    return ui ? ui->GetScreen<UIScreenProgress>() : nullptr;
}
UIScreenAdsTool* LevelController::_adDecisionScreen() const {
    UIManager* ui = Ui();
    return ui ? ui->GetScreen<UIScreenAdsTool>() : nullptr;
}
UIScreenJudge* LevelController::_judgeScreen() const {
    UIManager* ui = Ui();
    return ui ? ui->GetScreen<UIScreenJudge>() : nullptr;
}
FinishScreen* LevelController::_finishScreen() const {
    UIManager* ui = Ui();
    return ui ? ui->GetScreen<FinishScreen>() : nullptr;
}
RateUs* LevelController::_ratusPopup() const {
    UIManager* ui = Ui();
    return ui ? ui->GetPopup<RateUs>() : nullptr;
}
LevelConfigCollection* LevelController::_levelConfigCollection() const {
    ConfigManager* cm = ConfigManager::Instance();
    return cm ? cm->GetConfigCollection<LevelConfigCollection>() : nullptr;
}

// ---- states ----------------------------------------------------------------------------------

void LevelController::StartLevel(LevelConfig* levelConfig) {
    BaseLevelController::StartLevel(levelConfig);
    if (levelConfig) {
        if (UIScreenTools* tools = _toolScreen()) tools->LoadConfig(levelConfig->ToolSprites);
        if (UIScreenJudge* judge = _judgeScreen()) judge->LoadConfigs(levelConfig->Final);
        if (UIScreenAdsTool* ads = _adDecisionScreen()) ads->_toolSprites = levelConfig->ToolSprites;
    } else {
        engine::Log::Error("GrellTransform.LevelController: started without a level config on " + Path());
    }
    // Reached without a config too: the level still runs, only without the pictures loaded above.
    UpdateState(LevelState::Initialize);
}

void LevelController::UpdateState(LevelState levelState) {
    // Starts a new task and does not await it, so a routine that requests the next state can end
    // without waiting for that state to finish.
    engine::StartTask(this, UpdateStateRoutine(levelState));
}

engine::Task LevelController::UpdateStateRoutine(LevelState levelState) {
    // Stored before any wait, so CurrentState() names a state from its start.
    _currentState = levelState;
    switch (levelState) {
        case LevelState::Initialize: {
            // Every step gets the skeleton before any step begins, because _animation() returns
            // null until Init has run. Empty list entries are skipped.
            for (const auto& step : _steps)
                if (step) step->Init(_monsterSpine.Get());
            if (engine::SkeletonView* monster = _monsterSpine.Get()) {
                engine::RectTransform& rt = monster->Transform();
                engine::Vector2 p = rt.anchoredPosition();
                // The shift is relative and ShowcaseRoutine adds the same constant back: a monster
                // placed at -150 goes to -1150 and rises to -150 again. Initialize must therefore
                // run once for each Showcase, or the monster ends at the wrong height.
                rt.SetAnchoredPosition({p.x, p.y - kMonsterOffscreenOffset});
            }
            UpdateState(LevelState::Showcase);
            break;
        }
        case LevelState::Showcase:
            co_await ShowcaseRoutine();
            break;
        case LevelState::Play:
            _currentStepIndex = 0;
            StartStep(0);
            break;
        case LevelState::Judge: {
            if (UIScreenTools* tools = _toolScreen()) tools->OnHide();
            UIScreenJudge* judge = _judgeScreen();
            if (!judge) {
                // Without the judge screen nothing calls back to request Finish, so the level
                // stays in the Judge state.
                engine::Log::Error("UIManager: screen UIScreenJudge is not registered");
                break;
            }
            // Bound to this controller: a level left during the judge never reaches Finish.
            judge->ShowJudge(
                GetJudgeType(), [this] { UpdateState(LevelState::Finish); }, this);
            break;
        }
        case LevelState::Finish:
            co_await FinishRoutine();
            break;
        case LevelState::None:
            break;
    }
}

engine::Task LevelController::ShowcaseRoutine() {
    // The rise is started but not awaited. What holds back Play is the tool bar's showcase below;
    // with no tool screen there is no such wait and Play is requested while the monster is still
    // moving.
    if (engine::SkeletonView* monster = _monsterSpine.Get()) {
        engine::RectTransform& rt = monster->Transform();
        engine::Tween::AnchorPosY(&rt, rt.anchoredPosition().y + kMonsterOffscreenOffset, kShowcaseDuration)
            .SetEase(engine::Ease::InOutExpo);
    }
    if (UIScreenTools* tools = _toolScreen()) co_await tools->PlayShowcaseAnimation();
    if (UIScreenIngame* buttons = _buttonsScreen()) buttons->OnShow();
    // Fetched again rather than kept from before the wait, since the screen may have gone in the
    // meantime.
    if (UIScreenTools* tools = _toolScreen()) tools->PlayTutorial();
    UpdateState(LevelState::Play);
}

engine::Task LevelController::FinishRoutine() {
    // Only the presence of the key is tested, not its value. It is written and saved before the
    // popup opens, so closing the game while the popup is up does not bring the offer back.
    if (!engine::Prefs::HasKey(kRateKey)) {
        engine::Prefs::SetString(kRateKey, "");
        engine::Prefs::Save();
        if (RateUs* rate = _ratusPopup()) rate->OnShow();
    }
    if (UIScreenJudge* judge = _judgeScreen()) judge->OnHide();
    DataManager* dm = DataManager::Instance();
    DataUser* user = dm ? dm->GetData<DataUser>() : nullptr;
    LevelConfigCollection* levels = _levelConfigCollection();
    // Completion is recorded before the wait below. That wait ends with the level, so a player who
    // leaves during it still keeps the completed level.
    if (user && levels)
        user->OnCompleteLevel(levels->IndexOf(_config));
    else
        engine::Log::Error(
            "GrellTransform.LevelController: no saved user record or level list; completion not saved");

    co_await FrameWaitHelpers::Wait(this, kFinishDelay);

    UIManager* ui = Ui();
    FinishScreen* finish = ui ? ui->ShowScreen<FinishScreen>() : nullptr;
    if (!finish) {
        engine::Log::Error("UIManager: screen FinishScreen is not registered");
        co_return;
    }
    finish->LoadCharacter(&Transform(), kFinishCharacterScale, false);
}

// ---- steps -----------------------------------------------------------------------------------

void LevelController::StartStep(int stepIndex) {
    engine::StartTask(this, StartStepRoutine(stepIndex));
}

engine::Task LevelController::StartStepRoutine(int stepIndex) {
    // Because of this wait StartStep returns before the step begins, so a step that finishes at
    // once does not raise its event inside the caller.
    co_await engine::NextFrame(this);

    GrellTransformStepController* step = nullptr;
    // The match is on StepIndex, not on the position in the list, so the list may be in any order.
    // If two steps share an index, only the first one listed is started.
    for (const auto& s : _steps)
        if (s && s->StepIndex == stepIndex) {
            step = s.Get();
            break;
        }
    if (!step) {
        engine::Log::Error("No step found, check field StepIndex in inspector!");
        co_return;
    }
    // Must come before Skip or Begin: either may finish the step within the call, and
    // HandleCompleteStep rejects a finish whose index differs from that of _currentStep.
    _currentStep = step;

    // A skipped step still takes the normal finish path. The base Skip raises the finish without
    // the overlay, so a Tool step's slot is marked done and the next step follows after 0.5 s.
    if (step->IsSuccess) {
        step->Skip();
        co_return;
    }
    // Only None begins the step here. Ads waits for the player's answer in HandleAcceptWatchAds or
    // HandleRefuseWatchAdsAction, and Tool waits for the click in HandleToolClick.
    switch (step->StepType) {
        case ::StepType::Ads:
            if (UIScreenAdsTool* ads = _adDecisionScreen()) {
                ads->UpdateAdsItemSprite(step->StepIndex);
                ads->OnShow();
            }
            break;
        case ::StepType::Tool:
            if (UIScreenTools* tools = _toolScreen()) {
                // HandleToolClick hides the bar on every click, so it usually has to be shown
                // again here; a bar already on screen is not shown twice.
                if (!tools->isShowing) tools->OnShow();
                tools->SetToolStatus(step->ToolSlot, UIItemTool::ToolState::Unlocked);
            }
            break;
        case ::StepType::None:
            if (step->IsHaveProgress)
                if (UIScreenProgress* progress = _progressScreen()) progress->OnShow();
            step->Begin();
            break;
    }
}

void LevelController::StartNextStep() {
    // Steps are walked by consecutive StepIndex. With indexes 0, 1 and 3 the search for 2 finds
    // nothing and the run stops there, unless step 1 is marked final.
    ++_currentStepIndex;
    StartStep(_currentStepIndex);
}

void LevelController::HandleToolClick(int toolIndex) {
    if (UIScreenTools* tools = _toolScreen()) tools->OnHide();
    GrellTransformStepController* step = _currentStep.Get();
    // The click is compared with ToolSlot, not with StepIndex: a step with index 4 and slot 2
    // starts on a click on slot 2.
    if (!step || toolIndex != step->ToolSlot) {
        engine::Log::Error("Tool index not match!");
        return;
    }
    // The bar is shown before Begin because a step may set its progress there, as the right-eye
    // drop steps do when they start it at 50.
    if (step->IsHaveProgress)
        if (UIScreenProgress* progress = _progressScreen(); progress && !progress->isShowing)
            progress->OnShow();
    step->Begin();
}

void LevelController::HandleAcceptWatchAds() {
    if (UIScreenAdsTool* ads = _adDecisionScreen()) ads->OnHide();
    OnPlayerFinishAds(false);
}

// The flag is not read. The current step begins whatever is passed, so the false from
// HandleAcceptWatchAds does not mean a failure.
void LevelController::OnPlayerFinishAds(bool /*isSuccess*/) {
    GrellTransformStepController* step = _currentStep.Get();
    if (!step) return;
    if (step->IsHaveProgress)
        if (UIScreenProgress* progress = _progressScreen()) progress->OnShow();
    step->Begin();
}

// A refused step ends without Begin. SetFail raises OnStepFinish during this call, so
// HandleCompleteStep has already scheduled the hand-over when this returns, and the step counts as
// failed in GetJudgeType.
void LevelController::HandleRefuseWatchAdsAction() {
    if (UIScreenAdsTool* ads = _adDecisionScreen()) ads->OnHide();
    // As the accept path: an answer with no step being played changes nothing.
    if (GrellTransformStepController* step = _currentStep.Get()) step->SetFail();
}

void LevelController::HandleCompleteStep(int step, bool isShowSuccessScreen) {
    GrellTransformStepController* current = _currentStep.Get();
    if (!current || step != current->StepIndex) {
        engine::Log::Error("Index of step is different from level controller current index!");
        return;
    }
    // A step that reports its finish twice must not hand over twice (that would skip the next
    // step and count it as failed).
    if (_handedOverStep.Get() == current) {
        engine::Log::Warn("GrellTransform.LevelController: step " + std::to_string(step) +
                          " finished again; ignored");
        return;
    }
    // Set before the delay starts. Until StartStepRoutine picks the next step, _currentStep is
    // still this one, so the index check alone would let a repeated finish through.
    _handedOverStep = current;
    float delay = kHandOverDelay;
    if (isShowSuccessScreen) {
        if (::StepCompleteFx* fx = StepCompleteFx()) fx->OnShow();
        delay = kHandOverDelayWithFx;
    }
    // Done means that the step has ended, not that it succeeded: a skipped or failed Tool step
    // marks its slot as well.
    if (current->StepType == ::StepType::Tool)
        if (UIScreenTools* tools = _toolScreen())
            tools->SetToolStatus(current->ToolSlot, UIItemTool::ToolState::Done);
    if (UIScreenProgress* progress = _progressScreen(); progress && progress->isShowing) progress->OnHide();

    // The delayed call holds a Ref and looks the step up again when it fires, because the step may
    // be gone by then. In that case it is treated as not final and the next index is tried.
    engine::Ref<GrellTransformStepController> finished = current;
    engine::Tween::DelayedCall(delay,
                               [this, finished] {
                                   GrellTransformStepController* s = finished.Get();
                                   if (s && s->IsFinalStep)
                                       UpdateState(LevelState::Judge);
                                   else
                                       StartNextStep();
                               })
        .SetId(GameManager::GAMEPLAY)
        .SetTarget(this);
}

// The event carries only a value, not its step, so a SetProgress call on any step moves the bar,
// even when that step is not the current one.
void LevelController::HandleUpdateStepProgress(float percent) {
    if (UIScreenProgress* progress = _progressScreen()) progress->UpdateProgress(percent);
}

JudgeType LevelController::GetJudgeType() const {
    // Goes through the whole list, not only the steps that were played. With five steps and one
    // refused ad the count is 1 and the result is Nice; a second failure makes it Bad. Empty
    // entries are not counted.
    int failed = 0;
    for (const auto& s : _steps)
        if (s && !s->IsSuccess) ++failed;
    if (failed == 0) return JudgeType::Perfect;
    if (failed == 1) return JudgeType::Nice;
    return JudgeType::Bad;
}

}  // namespace GrellTransform
