/*
 * Runs the last step in two phases. First comes a loop driven by taps: NexTriangle offers a
 * triangle, OnAttachTriangle plays its animation, and OnAttachComplete counts it and chooses
 * between another round, the ad offer and the end. Then FinishDecoration starts the closing chain
 * of maze, reaction and finale, in which _isCompletedFully selects the animations.
 */
#include "game/levels/Sun/Step5Controller.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/ui/UIManager.h"

namespace MorviTransform::Sun {

ENGINE_REGISTER_COMPONENT(Step5Controller)

using SpineHelper::SpineHelper;

namespace {
// Both tables are indexed by the number of triangles attached before the tap: 0 gives "Step_10_1"
// and then "Step_10_1_2", 7 gives "Step_10_8" and then "Step_11".
const char* const kAttachAnimations[] = {"Step_10_1", "Step_10_2", "Step_10_3", "Step_10_4",
                                         "Step_10_5", "Step_10_6", "Step_10_7", "Step_10_8"};
const char* const kAttachedLoops[] = {"Step_10_1_2", "Step_10_2_2", "Step_10_3_2", "Step_10_4_2",
                                      "Step_10_5_2", "Step_10_6_2", "Step_10_7_2", "Step_11"};
constexpr int kLast = Step5Controller::kTriangleCount - 1;

// Keeps the index inside the tables: -1 becomes 0 and 8 becomes 7.
int ClampCount(int count) {
    return count < 0 ? 0 : (count > kLast ? kLast : count);
}
}  // namespace

const char* Step5Controller::AttachAnimation(int count) {
    return kAttachAnimations[ClampCount(count)];
}
const char* Step5Controller::AttachedLoop(int count) {
    return kAttachedLoops[ClampCount(count)];
}

void Step5Controller::Fields(engine::FieldVisitor& v) {
    LastStepController::Fields(v);
    v.Field("_attachButton", _attachButton);
    v.Field("_triangleTemp", _triangleTemp);
    v.Field("_soundController", _soundController);
    v.Field("_adsIcon", _adsIcon);
    v.Method("OnAttachTriangle", &Step5Controller::OnAttachTriangle);
}

void Step5Controller::OnEnable() {
    LastStepController::OnEnable();
    // These events belong to the screen class, not to one screen object, so answers to other
    // offers arrive here too; _offerOpen sorts them out.
    UIScreenAdsTool::OnAcceptWatchAds.Add(this, &Step5Controller::OnAcceptWatchAds);
    UIScreenAdsTool::OnRefuseWatchAds.Add(this, &Step5Controller::OnRefuseWatchAds);
}

void Step5Controller::OnDisable() {
    LastStepController::OnDisable();
    UIScreenAdsTool::OnAcceptWatchAds.Remove(this, &Step5Controller::OnAcceptWatchAds);
    UIScreenAdsTool::OnRefuseWatchAds.Remove(this, &Step5Controller::OnRefuseWatchAds);
}

engine::RectTransform* Step5Controller::CharacterRect() const {
    return _skeletonGraphic ? &_skeletonGraphic->Transform() : nullptr;
}

void Step5Controller::Play() {
    _triangleAttachedCount = 0;
    if (_attachButton) _attachButton->onClick.AddListener(this, &Step5Controller::OnAttachTriangle);
    engine::RectTransform* rect = CharacterRect();
    // Without a skeleton there is no rise to wait for, so the first triangle comes at once.
    if (!rect) {
        NexTriangle();
        return;
    }
    engine::Tween::Kill(rect);
    engine::Tween::AnchorPosY(rect, 0, kRiseDuration)
        .OnComplete([this, self = engine::Ref<Step5Controller>(this)] {
            // self is tested because the tween may finish after this component has gone.
            if (self) NexTriangle();
        });
}

void Step5Controller::NexTriangle() {
    if (_attachButton) _attachButton->GetNode().SetActive(true);
    if (!_triangleTemp) return;
    _triangleTemp->GetNode().SetActive(true);
    // A punch cut short can leave the scale partway, so it is reset to 1 before the next punch
    // starts from it.
    engine::Tween::Kill(_triangleTemp.Get());
    _triangleTemp->SetLocalScale({1, 1, 1});
    engine::Tween::PunchScale(_triangleTemp.Get(), {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
}

void Step5Controller::OnAttachTriangle() {
    if (_triangleTemp) _triangleTemp->GetNode().SetActive(false);
    if (_attachButton) _attachButton->GetNode().SetActive(false);
    if (_soundController) _soundController->PlayDelay("Attach", kAttachDelay);
    if (VibrationManager* vm = VibrationManager::Instance())
        vm->VibrateDelay(100, kAttachDelay, GameManager::GAMEPLAY);
    // The count is raised only when this animation completes, so the first tap uses index 0.
    engine::TrackEntry entry =
        SpineHelper::SetAnimation(_skeletonGraphic.Get(), AttachAnimation(_triangleAttachedCount), false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnComplete(
        entry, [this] { OnAttachComplete(); }, this);
}

void Step5Controller::OnAttachComplete() {
    // count is the value before the increment: after the fourth attachment it is 3, while
    // _triangleAttachedCount is already 4.
    const int count = _triangleAttachedCount++;
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), AttachedLoop(count), true);
    if (count == kOfferAfter - 1) {
        UIScreenAdsTool* ads = UIManager::Instance()->ShowScreen<UIScreenAdsTool>();
        if (!ads) {
            engine::Log::Error("UIManager: screen UIScreenAdsTool is not registered");
            return;
        }
        // Set only once the screen is there; from here the chain rests until an answer arrives.
        _offerOpen = true;
        ads->LoadSprite(_adsIcon);
        return;
    }
    if (count >= kLast) {
        FinishDecoration(true);
        return;
    }
    NexTriangle();
}

// The level has only the one offer; an answer with no offer open (another level's screen, or a
// second raise) is ignored so it can never add triangles or finish the decoration twice.
void Step5Controller::OnAcceptWatchAds() {
    if (!_offerOpen) return;
    _offerOpen = false;
    UIManager::Instance()->HideScreen<UIScreenAdsTool>();
    NexTriangle();
}

void Step5Controller::OnRefuseWatchAds() {
    if (!_offerOpen) return;
    _offerOpen = false;
    UIManager::Instance()->HideScreen<UIScreenAdsTool>();
    // Four triangles are attached at this point; false selects the "no_ads" animations later on.
    FinishDecoration(false);
}

void Step5Controller::FinishDecoration(bool isCompletedFully) {
    engine::StartTask(this, PlayFinishDecoration(isCompletedFully));
}

engine::Task Step5Controller::PlayFinishDecoration(bool isCompletedFully) {
    // Kept for OnSolvedMaze and PlayFinale, which run later and choose their animations by it.
    _isCompletedFully = isCompletedFully;
    // The move is not awaited: it takes 1 s of the 2 s wait below, which leaves it time to end
    // before the maze shows.
    if (engine::RectTransform* rect = CharacterRect()) {
        engine::Tween::Kill(rect);
        engine::Tween::AnchorPosY(rect, kLowerY, kLowerDuration);
    }
    co_await FrameWaitHelpers::Wait(this, kMazeDelay);
    ShowMaze();
}

void Step5Controller::OnSolvedMaze() {
    LastStepController::OnSolvedMaze();
    if (_soundController) _soundController->Play("Claw");
    engine::TrackEntry entry = SpineHelper::SetAnimation(
        _skeletonGraphic.Get(), _isCompletedFully ? "Step_13_gan_eye" : "Step_13_no_ads_gan_eye", false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnSoundEvent(
        entry,
        [] {
            if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
        },
        this);
    SpineHelper::OnComplete(
        entry, [this] { engine::StartTask(this, PlayFinale()); }, this);
}

// The two waits add up, so the step completes about 10.5 s after the reaction animation ends.
engine::Task Step5Controller::PlayFinale() {
    co_await FrameWaitHelpers::Wait(this, kFinaleDelay);
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    if (_soundController) _soundController->Play("Finish", true);
    engine::TrackEntry entry = SpineHelper::AddAnimation(
        _skeletonGraphic.Get(), _isCompletedFully ? "Step_13" : "Step_13_no_ads", true);
    if (entry) entry->SetMixDuration(0);
    co_await FrameWaitHelpers::Wait(this, kFinaleDuration);
    if (_characterContainer) _characterContainer->SetLocalScale({kFinishScale, kFinishScale, 1});
    if (engine::RectTransform* rect = CharacterRect()) {
        // Stops a move that could still overwrite the position set below.
        engine::Tween::Kill(rect);
        // The anchors' Y goes to 0 first, since the anchored position is measured from them; X is
        // kept throughout.
        rect->SetAnchorMin({rect->anchorMin().x, 0});
        rect->SetAnchorMax({rect->anchorMax().x, 0});
        rect->SetAnchoredPosition({rect->anchoredPosition().x, kFinishY});
    }
    CompleteStep();
}

void Step5Controller::DeclarePlays(SkeletonPlays& plays) const {
    LastStepController::DeclarePlays(plays);
    plays.Animations({"Step_13_gan_eye", "Step_13_no_ads_gan_eye", "Step_13", "Step_13_no_ads"});
}

}  // namespace MorviTransform::Sun
