/*
 * Runs a long chain of moves, animations and button presses, where completion callbacks and timed
 * tasks hand control from one link to the next. The zoom-in starts the chain, which then pauses
 * whenever a button is shown and goes on when it is pressed. The offer splits it into two paths
 * that both end in CompleteStep, and one shared flag lets just the first answer through. Sounds
 * run on their own tasks beside the animations, so their delays count from the press or event that
 * started them.
 */
#include "game/levels/Blue/StepClaw.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(StepClaw)

using Spine = SpineHelper::SpineHelper;

void StepClaw::DeclarePlays(SkeletonPlays& plays) const {
    MorviTransform::StepController::DeclarePlays(plays);
    plays.Animations({"crane1", "crane2", "crane3", "crane4", "crane5", "crane6", "crane6_end_ad",
                      "crane6_end", "idle6", "idle7"});
}

void StepClaw::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_characterBlue", _characterBlue);
    v.Field("_stepAds", _stepAds);
    v.Field("_buttonClaw1", _buttonClaw1);
    v.Field("_buttonClaw2", _buttonClaw2);
    v.Field("_buttonClawAds", _buttonClawAds);
    v.Field("_soundClaw", _soundClaw);
    v.Field("_soundClick", _soundClick);
    v.Field("_sound2Claw", _sound2Claw);
    v.Field("_sound3Claw", _sound3Claw);
    v.Field("_soundEye2", _soundEye2);
    v.Method("OnClickButton1", &StepClaw::OnClickButton1);
    v.Method("OnClickButton2", &StepClaw::OnClickButton2);
    v.Method("OnClickButtonAds", &StepClaw::OnClickButtonAds);
}

void StepClaw::Start() {
    if (_buttonClaw1) _buttonClaw1->onClick.AddListener(this, &StepClaw::OnClickButton1);
    if (_buttonClaw2) _buttonClaw2->onClick.AddListener(this, &StepClaw::OnClickButton2);
    if (_buttonClawAds) _buttonClawAds->onClick.AddListener(this, &StepClaw::OnClickButtonAds);
    if (_stepAds) {
        _stepAds->OnAdsClick.AddListener(this, &StepClaw::OnClickAds);
        _stepAds->OnCloseClick.AddListener(this, &StepClaw::OnClickClose);
    }
}

void StepClaw::ZoomInCharacter() {
    if (_characterContainer) {
        engine::Tween::Kill(_characterContainer.Get());
        engine::Tween::Scale(_characterContainer, kZoomInScale, kZoomDuration);
    }
    if (!_characterBlue) return;
    engine::RectTransform& rt = _characterBlue->Transform();
    engine::Tween::Kill(&rt);
    // The rise is relative, so a character at y 40 ends at 140. The sideways move waits for its
    // end because MoveCharacterX kills every tween on this transform and would cut the rise short.
    engine::Tween::AnchorPosY(rt, kZoomInRise, kZoomDuration).SetRelative(true).OnComplete([this] {
        MoveRightCharacter();
    });
}

// Shared by the three sideways moves; x is an absolute local position, not an offset. With no
// character it returns without running the callback, so nothing chained behind the move happens.
void StepClaw::MoveCharacterX(float x, float duration, std::function<void()> callback) {
    if (!_characterBlue) return;
    engine::RectTransform& rt = _characterBlue->Transform();
    engine::Tween::Kill(&rt);
    // The callback is moved into the closure because the tween finishes long after this call
    // returns. It is tested before use, since calling an empty std::function throws.
    engine::Tween::LocalMoveX(rt, x, duration).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void StepClaw::MoveRightCharacter() {
    MoveCharacterX(kSideX, kRightDuration, [this] {
        PlaySoundClaw();
        Spine::SetAnimation(_characterBlue.Get(), "crane1", false);
        // Button 1 shows as "crane1" begins, without waiting for it to end, so a press can replace
        // that animation.
        ShowButton(_buttonClaw1);
    });
}

void StepClaw::ResetCharacter(std::function<void()> callback) {
    MoveCharacterX(0, kResetDuration, std::move(callback));
}

void StepClaw::MoveLeftCharacter(std::function<void()> callback) {
    // The same distance as the right move, mirrored: 240 becomes -240.
    MoveCharacterX(-kSideX, kLeftDuration, std::move(callback));
}

void StepClaw::PlaySoundClaw() {
    if (_soundClaw) _soundClaw->Play();
}

void StepClaw::ShowButton(engine::Ref<engine::Button>& button) {
    if (button) button->GetNode().SetActive(true);
}

engine::Task StepClaw::PlaySoundClickAndHaptic() {
    if (_soundClick) _soundClick->Play();
    Companion::Vibrate(kVibration);
    co_await FrameWaitHelpers::Wait(this, kClickClawDelay);
    // The claw sound belongs to the click feedback, so each button press gets it without asking
    // for it separately.
    PlaySoundClaw();
}

engine::Task StepClaw::DelayedClaw(float seconds) {
    co_await FrameWaitHelpers::Wait(this, seconds);
    PlaySoundClaw();
}

void StepClaw::OnEye2Event(const std::string& name) {
    // Other event names on the entry are ignored; "crane4" and "crane6" both send their events
    // through here.
    if (name == "sound" && _soundEye2) _soundEye2->DelayPlay(kEye2Delay);
}

void StepClaw::OnClickButton1() {
    if (_isButton1) return;
    _isButton1 = true;
    engine::StartTask(this, PlaySoundClickAndHaptic());
    // Runs beside the click feedback, so one press gives two claw sounds, at 0.4 s and at 2.6 s,
    // both timed from the press rather than from "crane2".
    engine::StartTask(this, DelayedClaw(kButton1ClawDelay));
    engine::TrackEntry entry = Spine::SetAnimation(_characterBlue.Get(), "crane2", false);
    Spine::OnEvent(
        entry,
        [this](const std::string& name) {
            if (name == "sound2") {
                if (_sound2Claw) _sound2Claw->Play();
                Companion::Vibrate(kVibration);
            } else if (name == "sound3") {
                if (_sound3Claw) _sound3Claw->Play();
            }
        },
        this);
    Spine::OnComplete(
        entry, [this] { engine::StartTask(this, Crane3Routine()); }, this);
}

engine::Task StepClaw::Crane3Routine() {
    co_await FrameWaitHelpers::Wait(this, kCrane3Delay);
    PlaySoundClaw();
    Spine::SetAnimation(_characterBlue.Get(), "crane3", false);
    ShowButton(_buttonClaw2);
}

void StepClaw::OnClickButton2() {
    if (_isButton2) return;
    _isButton2 = true;
    engine::StartTask(this, PlaySoundClickAndHaptic());
    engine::TrackEntry entry = Spine::SetAnimation(_characterBlue.Get(), "crane4", false);
    Spine::OnEvent(
        entry, [this](const std::string& name) { OnEye2Event(name); }, this);
    Spine::OnComplete(
        entry,
        [this] {
            // The move back and the offer's wait start together: the reset takes 0.4 s and the
            // offer 0.5 s, so "idle6" has been looping for about 0.1 s when the offer appears.
            ResetCharacter([this] { Spine::SetAnimation(_characterBlue.Get(), "idle6", true); });
            engine::StartTask(this, OfferRoutine());
        },
        this);
}

engine::Task StepClaw::OfferRoutine() {
    co_await FrameWaitHelpers::Wait(this, kOfferDelay);
    if (_stepAds)
        _stepAds->ShowItem();
    else
        OnClickClose();
}

void StepClaw::OnClickAds() {
    if (_isAnswered) return;
    // OnClickClose tests the same flag, so a close that follows an accepted offer cannot start the
    // refusal ending as well.
    _isAnswered = true;
    MoveLeftCharacter([this] {
        Companion::PlayChain(
            _characterBlue.Get(), {"crane5"}, "", [this] { ShowButton(_buttonClawAds); }, this);
    });
}

void StepClaw::OnClickButtonAds() {
    // Presses are ignored until the offer has been answered, and after the first one that counts.
    if (_isButtonAds || !_isAnswered) return;
    _isButtonAds = true;
    engine::StartTask(this, PlaySoundClickAndHaptic());
    engine::TrackEntry entry = Spine::SetAnimation(_characterBlue.Get(), "crane6", false);
    Spine::OnEvent(
        entry, [this](const std::string& name) { OnEye2Event(name); }, this);
    Spine::OnComplete(
        entry,
        [this] {
            // Three waits are nested here: the end of "crane6", the move back to x 0, then the end
            // of "crane6_end_ad". Completing any earlier would end the step with the character
            // still off to the side or in mid-animation.
            ResetCharacter([this] {
                Companion::PlayChain(
                    _characterBlue.Get(), {"crane6_end_ad"}, "",
                    [this] {
                        CompleteStep();
                        Spine::SetAnimation(_characterBlue.Get(), "idle7", true);
                    },
                    this);
            });
        },
        this);
}

void StepClaw::OnClickClose() {
    if (_isAnswered) return;
    _isAnswered = true;
    // No move is needed on this path: the reset after "crane4" already brings the character to x
    // 0, and 0.4 s of it fit inside the 0.5 s before the offer.
    engine::StartTask(this, CloseRoutine());
}

engine::Task StepClaw::CloseRoutine() {
    co_await FrameWaitHelpers::Wait(this, kCloseDelay);
    Companion::PlayChain(
        _characterBlue.Get(), {"crane6_end"}, "idle6", [this] { CompleteStep(); }, this);
}
