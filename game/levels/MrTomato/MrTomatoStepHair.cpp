/*
 * Two timelines run side by side from Begin: a tween scales the hair up while HairRoutine waits,
 * hides the can, plays the effect and calls Finish.
 */
#include "game/levels/MrTomato/MrTomatoStepHair.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(MrTomatoStepHair)

using H = MonsterStepHelpers;

void MrTomatoStepHair::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_animator", _animator);
    v.Field("_hair", _hair);
    v.Field("_appearFx", _appearFx);
}

void MrTomatoStepHair::Begin() {
    GrellTransformStepController::Begin();
    if (engine::Node* hair = _hair.Get()) {
        // The scale goes to zero before the node is shown, otherwise the hair would stand at its
        // old size through the tween's delay.
        hair->Transform().SetLocalScale({0, 0, 0});
        hair->SetActive(true);
    }
    if (engine::Animator* animator = _animator.Get()) {
        animator->GetNode().SetActive(true);
        animator->Play("Watering");
    }
    H::PlaySound(AudioType::MrTomato_Watering);
    // The growth ends at 0.3 + 2.6 = 2.9 s, 0.3 s after HairRoutine hides the can and 0.7 s before
    // it finishes the step.
    if (engine::Node* hair = _hair.Get()) engine::Tween::Scale(&hair->Transform(), 1.0f, 2.6f).SetDelay(0.3f);
    engine::StartTask(this, HairRoutine());
}

engine::Task MrTomatoStepHair::HairRoutine() {
    co_await engine::DelayMs(this, 2600);
    H::PlaySound(AudioType::Sprakling);
    SetShown(_animator.Get(), false);
    H::PlayFx(_appearFx.Get());
    co_await engine::DelayMs(this, 1000);
    Finish();
}
