/*
 * Plays a claw animation, puts a yes-or-no offer to the player through the ad screen, and
 * completes on either answer. The answers arrive through class-wide events subscribed in OnEnable
 * and dropped in OnDisable, so _offerOpen ties an answer to the offer opened in OnCraneComplete.
 * The accepted branch completes only after a second claw clip; the refused one completes inside
 * the handler.
 */
#include "game/levels/Red/Step4Controller.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/ui/UIManager.h"

namespace MorviTransform::Red {

ENGINE_REGISTER_COMPONENT(Step4Controller)

using SpineHelper::SpineHelper;

void Step4Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_isWatchedAds", _isWatchedAds, false);
    v.Field("_soundController", _soundController);
    v.Field("_clawSprite", _clawSprite);
}

void Step4Controller::OnEnable() {
    StepController::OnEnable();
    UIScreenAdsTool::OnAcceptWatchAds.Add(this, &Step4Controller::OnAcceptWatchAds);
    UIScreenAdsTool::OnRefuseWatchAds.Add(this, &Step4Controller::OnRefuseWatchAds);
}

void Step4Controller::OnDisable() {
    StepController::OnDisable();
    UIScreenAdsTool::OnAcceptWatchAds.Remove(this, &Step4Controller::OnAcceptWatchAds);
    UIScreenAdsTool::OnRefuseWatchAds.Remove(this, &Step4Controller::OnRefuseWatchAds);
}

engine::TrackEntry Step4Controller::PlayClawAnimation(const char* animationName) {
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), animationName, false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnEvent(
        entry,
        [](const std::string& name) {
            if (name != "claw") return;
            if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
        },
        this);
    // Returned so the caller can attach its own completion to the same track entry.
    return entry;
}

void Step4Controller::Play() {
    if (_soundController) _soundController->Play("Crane");
    SpineHelper::OnComplete(
        PlayClawAnimation("crane"), [this] { OnCraneComplete(); }, this);
}

void Step4Controller::OnCraneComplete() {
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle8", true);
    UIScreenAdsTool* ads = UIManager::Instance()->ShowScreen<UIScreenAdsTool>();
    if (!ads) {
        engine::Log::Error("UIManager: screen UIScreenAdsTool is not registered");
        return;
    }
    // Set only once the screen exists, so a failed open leaves later answers ignored.
    _offerOpen = true;
    ads->LoadSprite(_clawSprite);
}

void Step4Controller::OnAcceptWatchAds() {
    if (!_offerOpen) return;
    // Cleared before anything else, so a second answer during the clip returns at the check above
    // and cannot start it again.
    _offerOpen = false;
    // Step5Controller reads this through IsWatchedAds to choose the right eye and the animation
    // variants.
    _isWatchedAds = true;
    if (_soundController) _soundController->Play("Crane");
    UIManager::Instance()->HideScreen<UIScreenAdsTool>();
    SpineHelper::OnComplete(
        PlayClawAnimation("crane2"),
        [this] {
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle9", true);
            CompleteStep();
        },
        this);
}

void Step4Controller::OnRefuseWatchAds() {
    if (!_offerOpen) return;
    // Cleared ahead of CompleteStep, so an answer raised while the step completes is ignored.
    _offerOpen = false;
    CompleteStep();
    UIManager::Instance()->HideScreen<UIScreenAdsTool>();
}

void Step4Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"idle8", "idle9"});
}

}  // namespace MorviTransform::Red
