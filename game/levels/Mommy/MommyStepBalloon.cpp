/*
 * Turns a press into growth over time. The pointer handlers switch the holding state, the tutorial
 * and the sound, while Update does the inflating for as long as _isHolding is set. Reaching full
 * size sets _burst, which shuts the handlers out until Finish removes them.
 */
#include "game/levels/Mommy/MommyStepBalloon.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(MommyStepBalloon)

using H = MonsterStepHelpers;

void MommyStepBalloon::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_mouth4", _mouth4);
    v.Field("_balloon", _balloon);
    v.Field("_tutorialHand", _tutorialHand);
    v.Field("_tutorialStartPoint", _tutorialStartPoint);
    v.Field("_tutorialEndPoint", _tutorialEndPoint);
    v.Field("_tutorialText", _tutorialText);
    v.Field("_explodeFx", _explodeFx);
}

void MommyStepBalloon::Begin() {
    GrellTransformStepController::Begin();
    if (UIHold* balloon = _balloon.Get()) {
        balloon->PointerDown.Add(this, &MommyStepBalloon::OnStartHoldButton);
        balloon->PointerUp.Add(this, &MommyStepBalloon::OnStopHoldButton);
    }
    H::SetShown(_balloon.Get(), true);
    _blowSoundLength = H::ClipLength(AudioType::Mommy_BlowBalloon);
    _hand.SetHand(_tutorialHand.Get());
    PlayTutorial();
}

void MommyStepBalloon::PlayTutorial() {
    // Yoyo sends the hand back and forth between the two points.
    _hand.Show(H::WorldPos(_tutorialStartPoint.Get()), H::WorldPos(_tutorialEndPoint.Get()), 1.0f,
               engine::Ease::Linear, engine::LoopType::Yoyo);
    H::SetShown(_tutorialStartPoint.Get(), true);
    H::SetShown(_tutorialText.Get(), true);
}

void MommyStepBalloon::StopTutorial() {
    _hand.Hide();
    H::SetShown(_tutorialStartPoint.Get(), false);
    H::SetShown(_tutorialText.Get(), false);
}

void MommyStepBalloon::OnStartHoldButton() {
    // The handlers stay subscribed for the second between burst and Finish. The blow value is
    // still 1 then, so a press let through would burst the balloon again on the next Update.
    if (_burst) return;
    _blowSound.Start();
    _isHolding = true;
    StopTutorial();
}

void MommyStepBalloon::OnStopHoldButton() {
    // The finger is normally still down at the burst, so its release comes afterwards; without
    // this test it would bring the tutorial back and stop the burst sound.
    if (_burst) return;
    PlayTutorial();
    _isHolding = false;
    H::StopSound();
}

void MommyStepBalloon::Update() {
    if (_isHolding) OnHoldingButton();
}

void MommyStepBalloon::OnHoldingButton() {
    float dt = engine::Time::deltaTime();
    _blowSound.Tick(dt);
    // At a frame time of 0.02 s each frame adds 0.01, so 100 held frames fill the balloon. The cap
    // keeps a long last frame from pushing the bar past 100 or the scale past 1.3. Releasing does
    // not lower the value.
    _blowValue = std::min(_blowValue + dt * kBlowRate, 1.0f);
    if (UIHold* balloon = _balloon.Get()) {
        float s = _baseScaleBalloon + _blowValue;
        balloon->Transform().SetLocalScale({s, s, s});
    }
    SetProgress(_blowValue * 100);
    if (_blowValue >= 1) OnExplodeBalloon();
}

void MommyStepBalloon::OnExplodeBalloon() {
    // Clearing this stops Update from coming back here, as the value stays at 1.
    _isHolding = false;
    _burst = true;
    StopTutorial();
    H::PlayFx(_explodeFx.Get());
    H::SetShown(_balloon.Get(), false);
    H::SetShown(_mouth4.Get(), false);
    H::PlayAnimation(this, "blue");
    H::PlaySound(AudioType::Mommy_BalloonExplode);
    H::Vibrate(kBurstVibrationMs);
    H::Delay(this, 1.0f, [this] { Finish(); });
}

// Undoes the subscriptions of Begin with the same pairs, then stops the sound before the base
// class finishes the step.
void MommyStepBalloon::Finish() {
    if (UIHold* balloon = _balloon.Get()) {
        balloon->PointerDown.Remove(this, &MommyStepBalloon::OnStartHoldButton);
        balloon->PointerUp.Remove(this, &MommyStepBalloon::OnStopHoldButton);
    }
    H::StopSound();
    GrellTransformStepController::Finish();
}

void MommyStepBalloon::DeclarePlays(SkeletonPlays& plays) const {
    GrellTransformStepController::DeclarePlays(plays);
    plays.Animations({"blue"});
}
