/*
 * Sets up the PC level's ending and places an offer between the crane animation and the final one.
 * The constructor gives the inherited members their names, delays and finish placement. Completion
 * of the crane opens the offer, and either answer plays a sound and a one-shot animation before it
 * reaches PlayFinal. _isOffered and _isAnswered form a gate in Answer, so the two answers exclude
 * each other.
 */
#include "game/levels/PC/CharacterPCController.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(CharacterPCController)

using Spine = SpineHelper::SpineHelper;

CharacterPCController::CharacterPCController() {
    _hideDelay = kHideDelay;
    _solvedDelay = kSolvedDelay;
    _finishDelay = kRefusedFinishDelay;
    _finishPosition = {0, 250};
    _finishScale = kFinishScale;
    // The bonus and plain variants get the same animation names, so this ending looks alike in
    // both cases.
    _craneAnimation = "crane3";
    _craneBonusAnimation = "crane3";
    _finalAnimation = "final";
    _finalBonusAnimation = "final";
}

void CharacterPCController::Fields(engine::FieldVisitor& v) {
    CompanionEnding::Fields(v);
    v.Field("_skeletonPC", _character);
    v.Field("_stepAds", _stepAds);
    v.Field("_finalSound", _finalSound);
    v.Field("_click01Sound", _click01Sound);
    v.Field("_sadSound", _sadSound);
    v.Field("_funSound", _funSound);
    v.Method("OnAdsClick", &CharacterPCController::OnAdsClick);
    v.Method("OnClickClose", &CharacterPCController::OnClickClose);
}

void CharacterPCController::Start() {
    CompanionEnding::Start();
    if (!_stepAds) return;
    _stepAds->OnAdsClick.AddListener(this, &CharacterPCController::OnAdsClick);
    _stepAds->OnCloseClick.AddListener(this, &CharacterPCController::OnClickClose);
}

void CharacterPCController::OnCraneEvent(const std::string& name) {
    if (name != "sound") return;
    if (_click01Sound) _click01Sound->Play();
    Companion::Vibrate(kCraneVibration);
}

void CharacterPCController::OnCraneComplete() {
    if (_isOffered) return;
    // Must be set before the offer is shown or refused: Answer rejects everything while it is
    // false, so a refusal that arrives at once would be lost. It also keeps a repeated completion
    // from making a second offer.
    _isOffered = true;
    if (_stepAds)
        _stepAds->ShowItem();
    else
        OnClickClose();
}

bool CharacterPCController::Answer() {
    // Only the answer to this ending's offer counts, and only once.
    if (!_isOffered || _isAnswered) return false;
    _isAnswered = true;
    return true;
}

void CharacterPCController::OnAdsClick() {
    if (!Answer()) return;
    if (_funSound) _funSound->Play();
    // Replaces the 6 s from the constructor with 8 s before PlayFinal is reached at the end of
    // "smile_ad".
    _finishDelay = kAcceptedFinishDelay;
    engine::TrackEntry entry = Spine::SetAnimation(_character.Get(), "smile_ad", false);
    Spine::OnComplete(
        entry, [this] { PlayFinal(); }, this);
}

void CharacterPCController::OnClickClose() {
    if (!Answer()) return;
    if (_sadSound) _sadSound->Play();
    _finishDelay = kRefusedFinishDelay;
    engine::TrackEntry entry = Spine::SetAnimation(_character.Get(), "sad_no_ad", false);
    // The extra pause belongs to the refusal alone, which is why this branch goes through a task
    // while the accepted one calls PlayFinal directly.
    Spine::OnComplete(
        entry, [this] { engine::StartTask(this, RefusedRoutine()); }, this);
}

engine::Task CharacterPCController::RefusedRoutine() {
    co_await FrameWaitHelpers::Wait(this, kRefusedFinalDelay);
    PlayFinal();
}

void CharacterPCController::OnFinalStart() {
    if (_finalSound) _finalSound->Play();
}
