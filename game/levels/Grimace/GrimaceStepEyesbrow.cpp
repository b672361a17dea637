/*
 * Cleans the two eyebrows in turn, then plays the eyelash sequence and finishes. Drag events for
 * the hand whose state is current reach Clean, which moves alpha from the eyebrow to the hand's
 * ink, updates the bar and asks Go for the next state when the side is full. Start must run before
 * Begin, since it finds the canvas groups that Begin makes transparent and gives the tutorials
 * their hands. Both sides share one sound timer, while each has its own progress.
 */
#include "game/levels/Grimace/GrimaceStepEyesbrow.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/framework/ui/Helpers.h"

ENGINE_REGISTER_COMPONENT(GrimaceStepEyesbrow)

using H = MonsterStepHelpers;

void GrimaceStepEyesbrow::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_leftEyebrown", _leftEyebrown);
    v.Field("_rightEyebrown", _rightEyebrown);
    v.Field("_leftHand", _leftHand);
    v.Field("_rightHand", _rightHand);
    v.Field("_leftHandInk", _leftHandInk);
    v.Field("_rightHandInk", _rightHandInk);
    v.Field("_leftGem", _leftGem);
    v.Field("_rightGem", _rightGem);
    v.Field("_tutorialHandLeft", _tutorialHandLeft);
    v.Field("_tutorialHandRight", _tutorialHandRight);
    v.Field("_tutorRightStartTrans", _tutorRightStartTrans);
    v.Field("_tutorRightEndTrans", _tutorRightEndTrans);
    v.Field("_tutorLeftStartTrans", _tutorLeftStartTrans);
    v.Field("_tutorLeftEndTrans", _tutorLeftEndTrans);
}

void GrimaceStepEyesbrow::Start() {
    // The canvas group sits on the same node as the drag component; an unset hand gives null,
    // which the later alpha changes check for.
    auto group = [](UIDragAndDrop* h) {
        return h ? h->GetNode().GetComponent<engine::CanvasGroup>() : nullptr;
    };
    _leftHandCanvasGroup = group(_leftHand.Get());
    _rightHandCanvasGroup = group(_rightHand.Get());
    _leftInkRect = _leftHandInk.Get() ? &_leftHandInk->Transform() : nullptr;
    _rightInkRect = _rightHandInk.Get() ? &_rightHandInk->Transform() : nullptr;
    _leftEyebrowRect = _leftEyebrown.Get() ? &_leftEyebrown->Transform() : nullptr;
    _rightEyebrowRect = _rightEyebrown.Get() ? &_rightEyebrown->Transform() : nullptr;
    _eyeCleanSoundLength = H::ClipLength(AudioType::Grimace_Eyebrow_Cleaning);
    _leftTutorial.SetHand(_tutorialHandLeft.Get());
    _rightTutorial.SetHand(_tutorialHandRight.Get());
}

// Mirrors OnDisable: each handler added here is removed there, so the two lists must change
// together.
void GrimaceStepEyesbrow::OnEnable() {
    if (UIDragAndDrop* h = _leftHand.Get()) {
        h->OnPickup.Add(this, &GrimaceStepEyesbrow::OnPickupLeftHand);
        h->OnDragging.Add(this, &GrimaceStepEyesbrow::OnDraggingLeftHand);
        h->OnDrop.Add(this, &GrimaceStepEyesbrow::OnDropLeftHand);
    }
    if (UIDragAndDrop* h = _rightHand.Get()) {
        h->OnPickup.Add(this, &GrimaceStepEyesbrow::OnPickupRightHand);
        h->OnDragging.Add(this, &GrimaceStepEyesbrow::OnDraggingRightHand);
        h->OnDrop.Add(this, &GrimaceStepEyesbrow::OnDropRightHand);
    }
}

void GrimaceStepEyesbrow::OnDisable() {
    if (UIDragAndDrop* h = _leftHand.Get()) {
        h->OnPickup.Remove(this, &GrimaceStepEyesbrow::OnPickupLeftHand);
        h->OnDragging.Remove(this, &GrimaceStepEyesbrow::OnDraggingLeftHand);
        h->OnDrop.Remove(this, &GrimaceStepEyesbrow::OnDropLeftHand);
    }
    if (UIDragAndDrop* h = _rightHand.Get()) {
        h->OnPickup.Remove(this, &GrimaceStepEyesbrow::OnPickupRightHand);
        h->OnDragging.Remove(this, &GrimaceStepEyesbrow::OnDraggingRightHand);
        h->OnDrop.Remove(this, &GrimaceStepEyesbrow::OnDropRightHand);
    }
}

void GrimaceStepEyesbrow::Begin() {
    _tutorLeftStartPos = H::WorldPos(_tutorLeftStartTrans.Get());
    _tutorLeftEndPos = H::WorldPos(_tutorLeftEndTrans.Get());
    _tutorRightStartPos = H::WorldPos(_tutorRightStartTrans.Get());
    _tutorRightEndPos = H::WorldPos(_tutorRightEndTrans.Get());
    // The ink must start at 0 because Clean uses its alpha as the running total. The hand groups
    // start transparent, as a hand is revealed only by picking it up.
    for (auto* g :
         {_leftHandInk.Get(), _rightHandInk.Get(), _leftHandCanvasGroup.Get(), _rightHandCanvasGroup.Get()})
        if (g) g->SetAlpha(0);
    H::SetShown(_rightHand.Get(), false);
    GrellTransformStepController::Begin();
    Go(State::LeftHand);
}

// Starts the state coroutine as a task, so plain event handlers and Clean can change state without
// waiting for it.
void GrimaceStepEyesbrow::Go(State state) {
    engine::StartTask(this, UpdateState(state));
}

engine::Task GrimaceStepEyesbrow::UpdateState(State state) {
    _currentState = state;
    switch (state) {
        // Also entered again after each unfinished drop, which restarts the tutorial; progress is
        // left alone, so cleaning goes on from where it stopped.
        case State::LeftHand:
            _leftTutorial.Show(_tutorLeftStartPos, _tutorLeftEndPos, 1.0f, engine::Ease::InOutSine,
                               engine::LoopType::Yoyo);
            if (UIDragAndDrop* h = _leftHand.Get()) {
                h->GetNode().SetActive(true);
                h->SetEnabled(true);
            }
            break;
        case State::RightHand:
            _rightTutorial.Show(_tutorRightStartPos, _tutorRightEndPos, 1.0f, engine::Ease::Linear,
                                engine::LoopType::Yoyo);
            if (UIDragAndDrop* h = _rightHand.Get()) {
                h->GetNode().SetActive(true);
                h->SetEnabled(true);
            }
            break;
        case State::DrawnEyesLash:
            H::SetShown(_leftHand.Get(), false);
            H::SetShown(_rightHand.Get(), false);
            H::SetShown(_leftGem.Get(), false);
            H::SetShown(_rightGem.Get(), false);
            H::Delay(this, 1.0f, [] { H::PlaySound(AudioType::Grimace_Draw_Eyebrow); });
            H::Delay(this, 3.0f, [] { H::PlaySound(AudioType::Grimace_Draw_Eyebrow); });
            // Runs beside the two delayed sounds and the wait below, so these times share one
            // start. Animation "2" begins at 2.3 s and has 2.8 s before Done.
            engine::StartTask(this, EyelashRoutine());
            co_await engine::DelayMs(this, 5100);
            Go(State::Done);
            break;
        case State::Done:
            Finish();
            break;
        case State::None:
            break;
    }
}

engine::Task GrimaceStepEyesbrow::EyelashRoutine() {
    H::PlayAnimation(this, "1");
    co_await engine::DelayMs(this, 2300);
    H::PlayAnimation(this, "2");
}

void GrimaceStepEyesbrow::OnPickupLeftHand() {
    if (engine::CanvasGroup* g = _leftHandCanvasGroup.Get()) g->SetAlpha(1);
    _leftTutorial.Hide();
}

void GrimaceStepEyesbrow::OnPickupRightHand() {
    if (engine::CanvasGroup* g = _rightHandCanvasGroup.Get()) g->SetAlpha(1);
    _rightTutorial.Hide();
}

void GrimaceStepEyesbrow::OnDropLeftHand() {
    // Once this side is done the state has moved on, so letting go of the finished hand neither
    // hides it nor brings the left tutorial back.
    if (_currentState != State::LeftHand) return;
    if (engine::CanvasGroup* g = _leftHandCanvasGroup.Get()) g->SetAlpha(0);
    Go(State::LeftHand);
}

void GrimaceStepEyesbrow::OnDropRightHand() {
    if (_currentState != State::RightHand) return;
    if (engine::CanvasGroup* g = _rightHandCanvasGroup.Get()) g->SetAlpha(0);
    Go(State::RightHand);
}

void GrimaceStepEyesbrow::OnDraggingLeftHand(engine::Vector2 /*position*/) {
    if (_currentState == State::LeftHand) Clean(true);
}

void GrimaceStepEyesbrow::OnDraggingRightHand(engine::Vector2 /*position*/) {
    if (_currentState == State::RightHand) Clean(false);
}

void GrimaceStepEyesbrow::Clean(bool left) {
    float& progress = left ? _leftEyebrowProgress : _rightEyebrowProgress;
    // Progress is capped at exactly 100, so this stops a finished side from asking for the next
    // state a second time.
    if (progress >= 100) return;
    if (!Helpers::CheckIsPivotInside((left ? _leftInkRect : _rightInkRect).Get(),
                                     (left ? _leftEyebrowRect : _rightEyebrowRect).Get()))
        return;
    float dt = engine::Time::deltaTime();
    if (engine::CanvasGroup* brow = (left ? _leftEyebrown : _rightEyebrown).Get())
        brow->SetAlpha(std::max(brow->alpha() - dt, 0.0f));
    engine::CanvasGroup* ink = (left ? _leftHandInk : _rightHandInk).Get();
    // The total is read back from the ink's alpha, so nothing else may change that alpha while a
    // side is being cleaned. Ink at 0.40 plus a 0.02 s frame gives 0.42 and progress 42; with the
    // other side at 0 the bar gets 21.
    float inked = (ink ? ink->alpha() : 0) + dt;
    if (ink) ink->SetAlpha(std::min(inked, 1.0f));
    progress = inked * 100;
    if (progress >= 100) {
        // The sum above is not limited, so 0.99 plus 0.02 would give 101. Capping it before the
        // bar is set makes a finished left side count as exactly 50.
        progress = 100;
        if (engine::CanvasGroup* g = (left ? _leftHandCanvasGroup : _rightHandCanvasGroup).Get())
            g->SetAlpha(1);
        // Turns off dragging for the finished hand, while the alpha set above keeps it visible.
        if (UIDragAndDrop* h = (left ? _leftHand : _rightHand).Get()) h->SetEnabled(false);
        Go(left ? State::RightHand : State::DrawnEyesLash);
    }
    double now = engine::Time::time();
    // Checked only on frames that clean, so no new sound starts while the hand is off the eyebrow.
    // With a 0.8 s clip started at 10.0, the next can start just after 10.8, even if the other
    // hand has taken over.
    if (now > _targetTimePlaySound) {
        H::VibrateDirect();
        _targetTimePlaySound = now + _eyeCleanSoundLength;
        H::PlaySound(AudioType::Grimace_Eyebrow_Cleaning);
    }
    SetProgress((_leftEyebrowProgress + _rightEyebrowProgress) * 0.5f);
}

void GrimaceStepEyesbrow::DeclarePlays(SkeletonPlays& plays) const {
    GrellTransformStepController::DeclarePlays(plays);
    // These are the two names EyelashRoutine plays; keep both places the same.
    plays.Animations({"1", "2"});
}
