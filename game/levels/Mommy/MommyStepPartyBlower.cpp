/*
 * Plays one animation, waits for a tap on the bow, then plays a second animation and finishes. The
 * order rests on delays: the bow gets its listener only when the 7 s delay from Begin ends, and
 * the tap starts the delay that leads to Finish.
 */
#include "game/levels/Mommy/MommyStepPartyBlower.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(MommyStepPartyBlower)

using H = MonsterStepHelpers;

void MommyStepPartyBlower::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_bow", _bow);
    v.Field("_fx", _fx);
    v.Field("_tutorialHand", _tutorialHand);
    v.Field("_tutorialStartPoint", _tutorialStartPoint);
    v.Field("_tutorialEndPoint", _tutorialEndPoint);
}

void MommyStepPartyBlower::Begin() {
    GrellTransformStepController::Begin();
    _hand.SetHand(_tutorialHand.Get());
    H::Delay(this, 1.0f, [] { H::PlaySound(AudioType::Mommy_PartyBlower); });
    H::PlayAnimation(this, "blow");
    H::Delay(this, 7.0f, [this] {
        if (engine::Button* b = _bow.Get()) {
            b->GetNode().SetActive(true);
            b->onClick.AddListener(this, &MommyStepPartyBlower::OnBowClicked);
        }
        PlayTutorial();
    });
}

void MommyStepPartyBlower::PlayTutorial() {
    _hand.Show(H::WorldPos(_tutorialStartPoint.Get()), H::WorldPos(_tutorialEndPoint.Get()), 1.0f,
               engine::Ease::Linear, engine::LoopType::Yoyo);
    // The start point is a visible object as well as a position, so StopTutorial has to hide it
    // along with the hand.
    H::SetShown(_tutorialStartPoint.Get(), true);
}

void MommyStepPartyBlower::StopTutorial() {
    _hand.Hide();
    H::SetShown(_tutorialStartPoint.Get(), false);
}

void MommyStepPartyBlower::OnBowClicked() {
    StopTutorial();
    H::PlaySound(AudioType::Sprakling);
    if (engine::Button* b = _bow.Get()) {
        // The listener goes and the bow is blocked and hidden, because a second tap would start
        // another 3 s delay and call Finish twice.
        b->onClick.RemoveAllListeners();
        b->SetInteractable(false);
        b->GetNode().SetActive(false);
    }
    H::PlayFx(_fx.Get());
    H::PlayAnimation(this, "ribbon");
    H::Delay(this, 3.0f, [this] { Finish(); });
}

void MommyStepPartyBlower::DeclarePlays(SkeletonPlays& plays) const {
    GrellTransformStepController::DeclarePlays(plays);
    plays.Animations({"blow", "ribbon"});
}
