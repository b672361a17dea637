/*
 * Counts taps on one button, then hands over to a second button that ends the step. Each tap hides
 * the plank and starts timers, and OnCompleteHitAnimation either shows it again or goes on to
 * BeginFlushStep. Hiding the tapped button is what keeps the taps apart: the next one is possible
 * only after the current hit's second delay.
 */
#include "game/levels/Cameraman/CameramanStepPlank.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(CameramanStepPlank)

using H = MonsterStepHelpers;

// Both delays count from the tap, not from each other: on the second hit the punch sounds at 0.7 s
// and the plank is back at 1.3 s, 0.6 s after it.
CameramanStepPlank::HitTiming CameramanStepPlank::TimingOf(int hit) {
    if (hit <= 1) return {0.7f, 2.0f};
    if (hit == 2) return {0.7f, 1.3f};
    return {1.3f, 4.7f};
}

void CameramanStepPlank::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_plank", _plank);
    v.Field("_flushButton", _flushButton);
    v.Field("_tutorialHand", _tutorialHand);
}

void CameramanStepPlank::OnEnable() {
    if (engine::Button* plank = _plank.Get())
        plank->onClick.AddListener(this, &CameramanStepPlank::OnPlankClicked);
    if (engine::Button* flush = _flushButton.Get())
        flush->onClick.AddListener(this, &CameramanStepPlank::OnFlushButtonClicked);
}

void CameramanStepPlank::OnDisable() {
    if (engine::Button* plank = _plank.Get()) plank->onClick.RemoveAllListeners();
    if (engine::Button* flush = _flushButton.Get()) flush->onClick.RemoveAllListeners();
}

void CameramanStepPlank::Begin() {
    GrellTransformStepController::Begin();
    _currentHit = 0;
    _hand.SetHand(_tutorialHand.Get());
    if (engine::Button* plank = _plank.Get()) {
        plank->GetNode().SetActive(true);
        engine::Tween::PunchScale(&plank->Transform(), {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
    }
    PlayTutorial();
}

void CameramanStepPlank::PlayTutorial() {
    engine::Button* plank = _plank.Get();
    if (!plank) return;
    engine::Vector2 to = H::WorldPos(&plank->Transform());
    // The hand starts 50 units off the target on both axes and moves onto it, so it reads as a
    // tap.
    _hand.Show({to.x + 50, to.y - 50}, to, 0.8f, engine::Ease::OutQuad);
}

void CameramanStepPlank::PlayTutorialHitFlush() {
    engine::Button* flush = _flushButton.Get();
    if (!flush) return;
    engine::Vector2 to = H::WorldPos(&flush->Transform());
    _hand.Show({to.x + 50, to.y - 50}, to, 0.8f, engine::Ease::OutQuad);
}

void CameramanStepPlank::StopTutorial() {
    _hand.Hide();
}

void CameramanStepPlank::OnPlankClicked() {
    H::SetShown(_plank.Get(), false);
    StopTutorial();
    // The count goes up before it is used, so the first tap is hit 1 in the progress, the
    // animation and the timing alike.
    int n = ++_currentHit;
    // Three hits give 20, 40 and 60; the rest of the bar is left for the flush.
    SetProgress(20.0f * static_cast<float>(n));
    H::PlayAnimation(this, n == 1 ? "1" : n == 2 ? "2" : "3");
    HitTiming t = TimingOf(n);
    H::Delay(this, t.d1, [] {
        H::PlayOnceShot(AudioType::Cameraman_Punch);
        H::Vibrate();
    });
    H::Delay(this, t.d2, [this] { OnCompleteHitAnimation(); });
    // On the third hit the order is punch at 1.3 s, rise at 3 s, flush handle at 4.7 s.
    if (n == 3)
        H::Delay(this, kRiseDelay, [] {
            H::Vibrate(500);
            H::PlayOnceShot(AudioType::Cameraman_Skibidi_Up);
        });
}

void CameramanStepPlank::OnCompleteHitAnimation() {
    // Reads the count when the delay ends, which is still this hit's number because the plank was
    // hidden in the meantime.
    if (_currentHit >= 3) {
        BeginFlushStep();
        return;
    }
    H::SetShown(_plank.Get(), true);
    PlayTutorial();
}

void CameramanStepPlank::BeginFlushStep() {
    H::SetShown(_flushButton.Get(), true);
    PlayTutorialHitFlush();
}

void CameramanStepPlank::OnFlushButtonClicked() {
    StopTutorial();
    SetProgress(100);
    // Hidden at once so that a second tap cannot start another finish timer during the wait.
    H::SetShown(_flushButton.Get(), false);
    H::PlayOnceShot(AudioType::Cameraman_ToiletFlush);
    H::Vibrate(300);
    H::PlayAnimation(this, "4");
    H::Delay(this, kFlushFinishDelay, [this] { Finish(); });
}

void CameramanStepPlank::DeclarePlays(SkeletonPlays& plays) const {
    GrellTransformStepController::DeclarePlays(plays);
    plays.Animations({"1", "2", "3", "4"});
}
