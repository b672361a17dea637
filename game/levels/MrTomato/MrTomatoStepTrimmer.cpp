/*
 * Turns rubbing with a dragged trimmer into step progress by fading out a picture. Drag events do
 * the work: pick-up sets the reference position, each event over the picture is tested against a
 * minimum travel, and a counted one lowers the alpha that the progress is computed from. Update
 * only drives the repeating sound, gated by the flags the drag handlers set. Init has to run
 * before Begin, because it caches the picture's transform and the travel threshold that dragging
 * reads.
 */
#include "game/levels/MrTomato/MrTomatoStepTrimmer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/framework/ui/Helpers.h"

ENGINE_REGISTER_COMPONENT(MrTomatoStepTrimmer)

using H = MonsterStepHelpers;

void MrTomatoStepTrimmer::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_trimmer", _trimmer);
    v.Field("_lemonBefore", _lemonBefore);
    v.Field("_trimmerFx", _trimmerFx);
    v.Field("_trimZone", _trimZone);
    v.Field("_tutorialHand", _tutorialHand);
    v.Field("_tutorialStartPoint", _tutorialStartPoint);
    v.Field("_tutorialEndPoint", _tutorialEndPoint);
    v.Field("_tutorialText", _tutorialText);
}

void MrTomatoStepTrimmer::Init(engine::SkeletonView* monsterSpine) {
    GrellTransformStepController::Init(monsterSpine);
    if (engine::CanvasGroup* lemon = _lemonBefore.Get()) _lemonBeforeRectTrans = &lemon->Transform();
    H::SetShown(_trimmer.Get(), false);
    _trimmerSoundLength = H::ClipLength(AudioType::MrTomato_Trimmer);
    // On a screen 1920 high the threshold is 1920 / 15 = 128, so the rubbing needed scales with
    // the screen.
    _offset = H::ScreenHeight() / 15;
    _hand.SetHand(_tutorialHand.Get());
}

void MrTomatoStepTrimmer::Begin() {
    // The subscriptions stay until the step's object goes.
    if (UIDragAndDrop* trimmer = _trimmer.Get(); trimmer && !_subscribed) {
        // The flag keeps a repeated Begin from adding a second set of handlers.
        _subscribed = true;
        trimmer->OnPickup.Add(this, &MrTomatoStepTrimmer::OnPickupTrimmer);
        trimmer->OnDragging.Add(this, &MrTomatoStepTrimmer::OnDraggingTrimmer);
        trimmer->OnDrop.Add(this, &MrTomatoStepTrimmer::OnDropTrimmer);
    }
    IsSuccess = true;
    if (UIDragAndDrop* trimmer = _trimmer.Get()) {
        trimmer->GetNode().SetActive(true);
        engine::Tween::PunchScale(&trimmer->Transform(), {0.3f, 0.3f, 0.3f}, 0.5f, 10, 1);
    }
    PlayTutorial();
}

void MrTomatoStepTrimmer::PlayTutorial() {
    _hand.Show(H::WorldPos(_tutorialStartPoint.Get()), H::WorldPos(_tutorialEndPoint.Get()), 2.0f,
               engine::Ease::Linear, engine::LoopType::Yoyo);
    H::SetShown(_tutorialStartPoint.Get(), true);
    H::SetShown(_tutorialText.Get(), true);
}

void MrTomatoStepTrimmer::StopTutorial() {
    _hand.Hide();
    H::SetShown(_tutorialStartPoint.Get(), false);
    H::SetShown(_tutorialText.Get(), false);
}

void MrTomatoStepTrimmer::StopFx() {
    if (engine::UIParticleSystem* fx = _trimmerFx.Get()) {
        fx->Stop();
        fx->Clear();
    }
    _isTrimmerFxPlay = false;
}

void MrTomatoStepTrimmer::OnPickupTrimmer() {
    if (_done) return;
    // Travel is measured from where the trimmer was picked up, so the jump from its last use does
    // not count as a move.
    if (UIDragAndDrop* trimmer = _trimmer.Get()) _lastTrimmerPos = H::WorldPos(&trimmer->Transform());
    _trimmerSound.Start();
    _isHoldingTrimmer = true;
    StopTutorial();
}

void MrTomatoStepTrimmer::OnDraggingTrimmer(engine::Vector2 /*position*/) {
    if (_done) return;
    // Off the picture nothing is counted and _lastTrimmerPos stays as it was, so distance covered
    // outside still adds to the first test after coming back.
    if (!Helpers::CheckIsPivotInside(_trimZone.Get(), _lemonBeforeRectTrans.Get())) {
        if (_isTrimmerFxPlay) StopFx();
        _isTrimming = false;
        _trimmerSound.Start();
        H::StopSound();
        return;
    }
    UIDragAndDrop* trimmer = _trimmer.Get();
    if (!trimmer) return;
    engine::Vector2 p = H::WorldPos(&trimmer->Transform());
    // Exactly the threshold is not enough. Small moves add up, since the reference position
    // changes only when a move counts, but one long jump still counts once.
    if (std::hypot(p.x - _lastTrimmerPos.x, p.y - _lastTrimmerPos.y) <= _offset) return;
    // _isTrimming is set only in this branch, so code that clears it must also clear
    // _isTrimmerFxPlay through StopFx; otherwise the sound would not resume on the next counted
    // move.
    if (!_isTrimmerFxPlay) {
        H::PlayFx(_trimmerFx.Get());
        _isTrimmerFxPlay = true;
        _isTrimming = true;
    }
    _lastTrimmerPos = p;
    engine::CanvasGroup* lemon = _lemonBefore.Get();
    if (!lemon) return;
    // Starting from alpha 1, 58 counted moves give 100 x 58 / 60 = 96.7 and the 59th gives 98.3,
    // which passes kDone and completes the trim.
    float alpha = std::max(lemon->alpha() - kAlphaPerCountedMove, 0.0f);
    lemon->SetAlpha(alpha);
    SetProgress(100 - alpha * 100);
    if (Progress() >= kDone) {
        lemon->SetAlpha(0);
        SetProgress(100);
        // The shavings are stopped here because Finish does not stop them, and OnDropTrimmer
        // returns early once _done is set.
        StopFx();
        Finish();
    }
}

void MrTomatoStepTrimmer::Update() {
    if (_isHoldingTrimmer && _isTrimming) _trimmerSound.Tick(engine::Time::deltaTime());
}

void MrTomatoStepTrimmer::OnDropTrimmer() {
    if (_done) return;
    _isHoldingTrimmer = false;
    _isTrimming = false;
    StopFx();
    PlayTutorial();
    H::StopSound();
}

void MrTomatoStepTrimmer::Finish() {
    // Set first, as the handlers stay subscribed: letting go of the trimmer after the finish must
    // not bring the tutorial back.
    _done = true;
    H::StopSound();
    GrellTransformStepController::Finish();
    StopTutorial();
    _isHoldingTrimmer = false;
    _isTrimming = false;
    H::SetShown(_trimmer.Get(), false);
}
