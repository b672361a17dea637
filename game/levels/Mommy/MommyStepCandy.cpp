/*
 * Lets the player drag candies onto the mouth: OnDropCandy decides whether a drop counts, and the
 * coroutine EatCandy plays out the bite. The drop event does not say which candy it came from, so
 * the handler searches the list. _candyEatenCount chooses the teeth stage and the moment to
 * finish, and the candies are disabled during a bite so that a further drop does not start a
 * second run. Begin subscribes to the candies and Finish unsubscribes.
 */
#include "game/levels/Mommy/MommyStepCandy.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/framework/ui/Helpers.h"

ENGINE_REGISTER_COMPONENT(MommyStepCandy)

using H = MonsterStepHelpers;

void MommyStepCandy::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_candies", _candies);
    v.Field("_mouth", _mouth);
    v.Field("_closeMouth", _closeMouth);
    v.Field("_teeth1", _teeth1);
    v.Field("_teeth2", _teeth2);
    v.Field("_teeth3", _teeth3);
    v.Field("_teeth4", _teeth4);
    v.Field("_tutorialHand", _tutorialHand);
    v.Field("_tutorialStartPoint", _tutorialStartPoint);
    v.Field("_tutorialEndPoint", _tutorialEndPoint);
}

void MommyStepCandy::Begin() {
    GrellTransformStepController::Begin();
    for (const auto& c : _candies) {
        UIDragAndDrop* candy = c.Get();
        if (!candy) continue;
        candy->GetNode().SetActive(true);
        engine::Tween::PunchScale(&candy->Transform(), {0.2f, 0.2f, 0.2f}, 0.3f, 10, 1);
        candy->OnDrop.Add(this, &MommyStepCandy::OnDropCandy);
        candy->OnPickup.Add(this, &MommyStepCandy::OnPickupCandy);
    }
    H::SetShown(_teeth1.Get(), true);
    _hand.SetHand(_tutorialHand.Get());
    PlayTutorial();
}

void MommyStepCandy::PlayTutorial() {
    _hand.Show(H::WorldPos(_tutorialStartPoint.Get()), H::WorldPos(_tutorialEndPoint.Get()), 2.0f,
               engine::Ease::OutQuad);
}

void MommyStepCandy::StopTutorial() {
    _hand.Hide();
}

void MommyStepCandy::OnPickupCandy() {
    StopTutorial();
}

void MommyStepCandy::OnDropCandy() {
    for (const auto& c : _candies) {
        UIDragAndDrop* candy = c.Get();
        // Eaten candies are inactive. Without this check, one eaten at the mouth would still
        // overlap it and be counted again on a later drop.
        if (!candy || !candy->GetNode().ActiveSelf()) continue;
        if (!Helpers::CheckRectsOverlapping(&candy->Transform(), _mouth.Get())) continue;
        engine::StartTask(this, EatCandy());
        candy->GetNode().SetActive(false);
        // One drop feeds at most one candy, even when two lie over the mouth.
        return;
    }
}

// Stages run from 1 to 4 and any other number gives null. EatCandy hides stage n and shows n + 1,
// so the third bite goes from 3 to 4.
engine::Node* MommyStepCandy::Teeth(int stage) const {
    switch (stage) {
        case 1:
            return _teeth1.Get();
        case 2:
            return _teeth2.Get();
        case 3:
            return _teeth3.Get();
        case 4:
            return _teeth4.Get();
        default:
            return nullptr;
    }
}

engine::Task MommyStepCandy::EatCandy() {
    StopTutorial();
    DisableInteractionCandies();
    int n = ++_candyEatenCount;
    H::PlaySound(AudioType::Mommy_EatCandy);
    // The tween starts from the current value and lasts 1 s, while the candies stay blocked for
    // 1.5 s, so the next bite starts from a settled bar. Three bites add 3 * 33 = 99.
    H::ProgressTween(this, Progress(), Progress() + kBite, 1.0f);
    if (n >= 1 && n <= 3) {
        H::SetShown(Teeth(n), false);
        H::SetShown(_closeMouth.Get(), true);
        co_await engine::DelayMs(this, 1000);
        // The next teeth are put in place before the closed mouth is hidden, so there is no moment
        // with neither on show.
        H::SetShown(Teeth(n + 1), true);
    }
    H::SetShown(_closeMouth.Get(), false);
    co_await engine::DelayMs(this, 500);
    EnableInteractionCandies();
    PlayTutorial();
    // On the third bite this follows directly on the two calls above: Finish hides the hand again
    // and removes the handlers.
    if (n > 2) Finish();
}

void MommyStepCandy::DisableInteractionCandies() {
    for (const auto& c : _candies)
        if (UIDragAndDrop* candy = c.Get()) candy->SetEnabled(false);
}

void MommyStepCandy::EnableInteractionCandies() {
    for (const auto& c : _candies)
        if (UIDragAndDrop* candy = c.Get()) candy->SetEnabled(true);
}

void MommyStepCandy::Finish() {
    StopTutorial();
    for (const auto& c : _candies) {
        if (UIDragAndDrop* candy = c.Get()) {
            candy->OnDrop.Remove(this, &MommyStepCandy::OnDropCandy);
            candy->OnPickup.Remove(this, &MommyStepCandy::OnPickupCandy);
        }
    }
    GrellTransformStepController::Finish();
}
