/*
 * Lets the player drag chilies onto the mouth and answers each bite with its own animation, chosen
 * by _currentStep. A drop goes to OnDropChillies, which finds the chili by overlap, and on to
 * OnEatChillies, which blocks all the chilies and starts the delayed part of the bite. That part
 * either raises the count and frees the chilies or calls Finish. Begin subscribes to the chilies
 * and Finish unsubscribes.
 */
#include "game/levels/MrTomato/MrTomatoStepChillies.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/framework/ui/Helpers.h"

ENGINE_REGISTER_COMPONENT(MrTomatoStepChillies)

using H = MonsterStepHelpers;

void MrTomatoStepChillies::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_chillies", _chillies);
    v.Field("_mouth", _mouth);
    v.Field("_eatFx", _eatFx);
    v.Field("_body", _body);
    v.Field("_leftEye", _leftEye);
    v.Field("_rightEye", _rightEye);
    v.Field("_tutorialHand", _tutorialHand);
    v.Field("_tutorialStartPoint", _tutorialStartPoint);
    v.Field("_tutorialEndPoint", _tutorialEndPoint);
}

// The hand is set up here and not in Begin, so Init has to run before Begin shows the tutorial.
void MrTomatoStepChillies::Init(engine::SkeletonView* monsterSpine) {
    GrellTransformStepController::Init(monsterSpine);
    _hand.SetHand(_tutorialHand.Get());
}

void MrTomatoStepChillies::Begin() {
    GrellTransformStepController::Begin();
    // Nothing in this class shows the body and the eyes again; the step leaves them hidden.
    H::SetShown(_body.Get(), false);
    H::SetShown(_leftEye.Get(), false);
    H::SetShown(_rightEye.Get(), false);
    for (const auto& c : _chillies) {
        UIDragAndDrop* chili = c.Get();
        if (!chili) continue;
        chili->GetNode().SetActive(true);
        engine::Tween::PunchScale(&chili->Transform(), {0.2f, 0.2f, 0.2f}, 0.3f, 10, 1);
        chili->OnDrop.Add(this, &MrTomatoStepChillies::OnDropChillies);
        chili->OnPickup.Add(this, &MrTomatoStepChillies::OnPickUpChillies);
    }
    PlayTutorial();
}

void MrTomatoStepChillies::PlayTutorial() {
    _hand.Show(H::WorldPos(_tutorialStartPoint.Get()), H::WorldPos(_tutorialEndPoint.Get()), 2.0f,
               engine::Ease::Linear);
    H::SetShown(_tutorialStartPoint.Get(), true);
}

void MrTomatoStepChillies::StopTutorial() {
    _hand.Hide();
    H::SetShown(_tutorialStartPoint.Get(), false);
}

void MrTomatoStepChillies::OnPickUpChillies() {
    engine::Log::Info("Picked up chillies");
    StopTutorial();
}

void MrTomatoStepChillies::OnDropChillies() {
    for (const auto& c : _chillies) {
        UIDragAndDrop* chili = c.Get();
        // Skips chilies already eaten, which are inactive but may still lie over the mouth.
        if (!chili || !chili->GetNode().ActiveSelf()) continue;
        if (!Helpers::CheckRectsOverlapping(&chili->Transform(), _mouth.Get())) continue;
        OnEatChillies();
        chili->GetNode().SetActive(false);
        // Leaves before the PlayTutorial below, which is for a miss; otherwise the hand would come
        // back in the middle of the bite.
        return;
    }
    PlayTutorial();
}

void MrTomatoStepChillies::OnEatChillies() {
    DisableInteractionChillies();
    StopTutorial();
    H::PlaySound(AudioType::MrTomato_EatChilli);
    H::PlayFx(_eatFx.Get());
    // Copied into the delayed callbacks, so it runs after this call has returned; it therefore
    // looks the effect up again through _eatFx.
    auto stopFx = [this] {
        if (engine::UIParticleSystem* fx = _eatFx.Get()) {
            fx->Clear();
            fx->Stop();
        }
    };
    // The third bite: the count is not raised and the chilies are not freed, so no further drop is
    // taken in the 2.5 s before Finish.
    if (_currentStep == 2) {
        H::PlayAnimation(this, "chilli3");
        H::Delay(this, 1.0f, [stopFx] {
            stopFx();
            H::PlaySound(AudioType::MrTomato_Smoke);
        });
        H::Delay(this, 2.5f, [this] { Finish(); });
        return;
    }
    if (_currentStep == 0) H::PlayAnimation(this, "chilli");
    if (_currentStep == 1) H::PlayAnimation(this, "chilli2");
    H::Delay(this, 1.5f, [this, stopFx] {
        // Raised only when the bite is over, and before the chilies are freed, so the next drop
        // reads the new value. The first bite runs with 0 and leaves 1, the second runs with 1 and
        // leaves 2, which selects the branch above.
        ++_currentStep;
        stopFx();
        PlayTutorial();
        EnableInteractionChillies();
    });
}

void MrTomatoStepChillies::DisableInteractionChillies() {
    for (const auto& c : _chillies)
        if (UIDragAndDrop* chili = c.Get()) chili->SetEnabled(false);
}

void MrTomatoStepChillies::EnableInteractionChillies() {
    for (const auto& c : _chillies)
        if (UIDragAndDrop* chili = c.Get()) chili->SetEnabled(true);
}

void MrTomatoStepChillies::Finish() {
    StopTutorial();
    GrellTransformStepController::Finish();
    // Removes the same object and method pairs that Begin added, for eaten chilies as well, so no
    // handler from this run is left behind.
    for (const auto& c : _chillies) {
        if (UIDragAndDrop* chili = c.Get()) {
            chili->OnDrop.Remove(this, &MrTomatoStepChillies::OnDropChillies);
            chili->OnPickup.Remove(this, &MrTomatoStepChillies::OnPickUpChillies);
        }
    }
}

// Has to match the names played in OnEatChillies.
void MrTomatoStepChillies::DeclarePlays(SkeletonPlays& plays) const {
    GrellTransformStepController::DeclarePlays(plays);
    plays.Animations({"chilli", "chilli2", "chilli3"});
}
