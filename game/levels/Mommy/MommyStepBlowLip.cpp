/*
 * Runs a step of two taps in which control passes from Begin to the click listener, into NextStep,
 * and from there through delayed callbacks either back to the player or on to Finish. _currentStep
 * picks both the animation and the bar value, and the blower's interactable flag keeps further
 * taps out while a delay runs. Begin adds the click listener and Finish removes it, so the two
 * stay paired.
 */
#include "game/levels/Mommy/MommyStepBlowLip.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(MommyStepBlowLip)

using H = MonsterStepHelpers;

void MommyStepBlowLip::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_blower", _blower);
    v.Field("_tutorialHand", _tutorialHand);
    v.Field("_tutorialStartPoint", _tutorialStartPoint);
    v.Field("_tutorialEndPoint", _tutorialEndPoint);
}

void MommyStepBlowLip::Begin() {
    GrellTransformStepController::Begin();
    _hand.SetHand(_tutorialHand.Get());
    PlayTutorial();
    if (engine::Button* b = _blower.Get()) {
        b->onClick.AddListener(this, &MommyStepBlowLip::OnBlowerClick);
        b->GetNode().SetActive(true);
    }
    H::PlayAnimation(this, "blue_blow_lip");
}

void MommyStepBlowLip::PlayTutorial() {
    _hand.Show(H::WorldPos(_tutorialStartPoint.Get()), H::WorldPos(_tutorialEndPoint.Get()), 1.0f,
               engine::Ease::Linear, engine::LoopType::Yoyo);
    H::SetShown(_tutorialStartPoint.Get(), true);
}

void MommyStepBlowLip::StopTutorial() {
    _hand.Hide();
    H::SetShown(_tutorialStartPoint.Get(), false);
}

void MommyStepBlowLip::OnBlowerClick() {
    NextStep();
}

void MommyStepBlowLip::NextStep() {
    int n = ++_currentStep;
    StopTutorial();
    // A tap during the wait would raise the count while the current animation still plays. After
    // the first tap the 3 s callback frees the blower; after the second nothing here does, so the
    // count stays at 2 until Finish.
    if (engine::Button* b = _blower.Get()) b->SetInteractable(false);
    // The last sound comes at 0.5 + 5 * 0.3 = 2.0 s, before the 3 s wait is over, so the sounds of
    // the two taps do not mix.
    H::Delay(this, 0.5f, [this] {
        H::PlaySound(AudioType::Mommy_BlowLip);
        H::DelayLoops(this, 0.3f, 5, [] { H::PlaySound(AudioType::Mommy_BlowLip); });
    });
    SetProgress(50.0f * static_cast<float>(n));
    if (n == 1) {
        H::PlayAnimation(this, "blow_lip");
        H::Delay(this, 3.0f, [this] {
            if (engine::Button* b = _blower.Get()) b->SetInteractable(true);
            PlayTutorial();
        });
    } else if (n == 2) {
        H::PlayAnimation(this, "blow_lip2");
        H::Delay(this, 6.0f, [this] { Finish(); });
    }
}

void MommyStepBlowLip::Finish() {
    // As every tool step, the blower is put away when the step ends: left shown, it would stand
    // by the monster through the later steps and on the finish screen.
    StopTutorial();
    if (engine::Button* b = _blower.Get()) {
        b->onClick.RemoveListener(this, &MommyStepBlowLip::OnBlowerClick);
        b->GetNode().SetActive(false);
    }
    GrellTransformStepController::Finish();
}

// Lists the animations that Begin and NextStep play by name; a name changed there has to change
// here too.
void MommyStepBlowLip::DeclarePlays(SkeletonPlays& plays) const {
    GrellTransformStepController::DeclarePlays(plays);
    plays.Animations({"blue_blow_lip", "blow_lip", "blow_lip2"});
}
