/*
 * Lets the player drag three burgers to the mouth in any order and finishes once the third is
 * eaten. BeginRoutine records the positions, spawns the burgers and then unlocks them. Each drop
 * is measured against _moutPosition: a miss brings the tutorial hand back, a hit runs
 * HandleDropBurgerToMout. The burgers are locked while one is dragged or eaten, so that one is
 * handled at a time.
 */
#include "game/levels/Grimace/GrimaceStepBurger.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(GrimaceStepBurger)

using H = MonsterStepHelpers;

void GrimaceStepBurger::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_hairclip", _hairclip);
    v.Field("_hairCliped", _hairCliped);
    v.Field("_burger1", _burger1);
    v.Field("_burger2", _burger2);
    v.Field("_burger3", _burger3);
    v.Field("_moutTarget", _moutTarget);
    v.Field("_tutorialHand", _tutorialHand);
}

// Maps the indices 0 to 2 to the three fields. Any other index gives null, as does an unset field,
// so callers test the result.
UIDragAndDrop* GrimaceStepBurger::Burger(int k) const {
    switch (k) {
        case 0:
            return _burger1.Get();
        case 1:
            return _burger2.Get();
        case 2:
            return _burger3.Get();
        default:
            return nullptr;
    }
}

void GrimaceStepBurger::OnEnable() {
    if (UIDragAndDrop* b = _burger1.Get()) {
        b->OnPickup.Add(this, &GrimaceStepBurger::OnPickUpBurger1);
        b->OnDrop.Add(this, &GrimaceStepBurger::OnDropBurger1);
    }
    if (UIDragAndDrop* b = _burger2.Get()) {
        b->OnPickup.Add(this, &GrimaceStepBurger::OnPickUpBurger2);
        b->OnDrop.Add(this, &GrimaceStepBurger::OnDropBurger2);
    }
    if (UIDragAndDrop* b = _burger3.Get()) {
        b->OnPickup.Add(this, &GrimaceStepBurger::OnPickUpBurger3);
        b->OnDrop.Add(this, &GrimaceStepBurger::OnDropBurger3);
    }
}

// Mirrors OnEnable pair by pair; a handler left out here would be added a second time on the next
// enable.
void GrimaceStepBurger::OnDisable() {
    if (UIDragAndDrop* b = _burger1.Get()) {
        b->OnPickup.Remove(this, &GrimaceStepBurger::OnPickUpBurger1);
        b->OnDrop.Remove(this, &GrimaceStepBurger::OnDropBurger1);
    }
    if (UIDragAndDrop* b = _burger2.Get()) {
        b->OnPickup.Remove(this, &GrimaceStepBurger::OnPickUpBurger2);
        b->OnDrop.Remove(this, &GrimaceStepBurger::OnDropBurger2);
    }
    if (UIDragAndDrop* b = _burger3.Get()) {
        b->OnPickup.Remove(this, &GrimaceStepBurger::OnPickUpBurger3);
        b->OnDrop.Remove(this, &GrimaceStepBurger::OnDropBurger3);
    }
}

// The burger with index except keeps its present state, which lets a drag go on while the other
// two are locked.
void GrimaceStepBurger::SetBurgersEnabled(bool on, int except) {
    for (int k = 0; k < 3; ++k)
        if (UIDragAndDrop* b = Burger(k); b && k != except) b->SetEnabled(on);
}

void GrimaceStepBurger::Begin() {
    engine::StartTask(this, BeginRoutine());
}

engine::Task GrimaceStepBurger::BeginRoutine() {
    _burgerEatenCount = 0;
    // Positions are read before any burger can be dragged, because the tutorial hand later starts
    // from these places and not from where a burger was dropped.
    _moutPosition = H::WorldPos(_moutTarget.Get());
    auto pos = [](UIDragAndDrop* b) { return b ? H::WorldPos(&b->Transform()) : engine::Vector2{0, 0}; };
    _burger1Pos = pos(_burger1.Get());
    _burger2Pos = pos(_burger2.Get());
    _burger3Pos = pos(_burger3.Get());
    SetBurgersEnabled(false);
    GrellTransformStepController::Begin();
    _hand.SetHand(_tutorialHand.Get());
    engine::StartTask(this, PlaySpawnBurgerAnimation());
    // The burgers appear at about 0, 0.5 and 1 s, and the last punch takes 0.3 s, so all are at
    // rest before dragging is allowed.
    co_await engine::DelayMs(this, 1500);
    SetBurgersEnabled(true);
    PlayTutorial();
}

engine::Task GrimaceStepBurger::PlaySpawnBurgerAnimation() {
    for (int k = 0; k < 3; ++k) {
        if (k > 0) co_await engine::DelayMs(this, 500);
        if (UIDragAndDrop* b = Burger(k)) {
            b->GetNode().SetActive(true);
            engine::Tween::PunchScale(&b->Transform(), {0.2f, 0.2f, 0.2f}, 0.3f, 10, 1);
        }
        H::PlaySound(AudioType::Grimace_Spawn_Burger);
    }
}

void GrimaceStepBurger::PlayTutorial() {
    // Points at the lowest-numbered burger still uneaten: if the second is eaten first, the hand
    // shows the first and after that the third.
    engine::Vector2 from = !_isBurger1Eaten ? _burger1Pos : !_isBurger2Eaten ? _burger2Pos : _burger3Pos;
    _hand.Show(from, _moutPosition, 2.0f, engine::Ease::OutQuad);
}

void GrimaceStepBurger::StopTutorial() {
    _hand.Hide();
}

void GrimaceStepBurger::OnPickUp(int k) {
    StopTutorial();
    SetBurgersEnabled(false, k);
}

void GrimaceStepBurger::OnDropBurger(int k) {
    // The dropped burger was not locked by OnPickUp, so after a miss all three can be dragged
    // again.
    SetBurgersEnabled(true, k);
    UIDragAndDrop* b = Burger(k);
    if (!b) return;
    engine::Vector2 p = H::WorldPos(&b->Transform());
    float d = std::hypot(p.x - _moutPosition.x, p.y - _moutPosition.y);
    // Distance is measured in world units between the two positions: offsets of 30 and 40 give 50.
    // A drop at exactly kEatDistance still counts as eaten.
    if (d > kEatDistance) {
        PlayTutorial();
        return;
    }
    b->GetNode().SetActive(false);
    (k == 0 ? _isBurger1Eaten : k == 1 ? _isBurger2Eaten : _isBurger3Eaten) = true;
    engine::StartTask(this, HandleDropBurgerToMout());
}

engine::Task GrimaceStepBurger::HandleDropBurgerToMout() {
    H::Delay(this, 0.5f, [] { H::PlaySound(AudioType::Grimace_Eating); });
    StopTutorial();
    // Undoes the unlocking in OnDropBurger, so no other burger can be picked up during the 2 s of
    // eating.
    SetBurgersEnabled(false);
    ++_burgerEatenCount;
    PlayEatAnimation(_burgerEatenCount);
    co_await engine::DelayMs(this, 2000);
    H::VibrateDirect();
    // The count was raised before the wait, so the third burger gives 3 and ends the step without
    // another hint.
    if (_burgerEatenCount > 2) {
        Finish();
        co_return;
    }
    PlayTutorial();
    SetBurgersEnabled(true);
}

void GrimaceStepBurger::PlayEatAnimation(int burgerEaten) {
    H::SetShown(_hairclip.Get(), false);
    H::SetShown(_hairCliped.Get(), false);
    // The animation follows how many burgers were eaten, not which one: the first gives "3", the
    // second "4" and the third "5".
    H::PlayAnimation(this, burgerEaten == 1 ? "3" : burgerEaten == 2 ? "4" : "5");
}

void GrimaceStepBurger::DeclarePlays(SkeletonPlays& plays) const {
    GrellTransformStepController::DeclarePlays(plays);
    plays.Animations({"3", "4", "5"});
}
