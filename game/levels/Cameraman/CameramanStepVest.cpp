/*
 * Moves two objects at once and lets the end of one tween, not a timer, finish the step. Both
 * moves share kMoveDuration, so they arrive together.
 */
#include "game/levels/Cameraman/CameramanStepVest.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(CameramanStepVest)

using H = MonsterStepHelpers;

void CameramanStepVest::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_vest", _vest);
    v.Field("_toilet", _toilet);
}

void CameramanStepVest::Begin() {
    GrellTransformStepController::Begin();
    SetShown(_vest.Get(), true);
    H::Vibrate();
    H::PlaySound(AudioType::Cameraman_Clothes_In);
    if (engine::RectTransform* toilet = _toilet.Get())
        engine::Tween::AnchorPos(toilet, {0, -735}, kMoveDuration);
    engine::RectTransform* vest = _vest.Get();
    // The finish hangs on the vest's tween, so without a vest it has to be called here or the step
    // would never end.
    if (!vest) {
        engine::Log::Error("CameramanStepVest: no vest on " + Path());
        Finish();
        return;
    }
    // The tween may outlive this step, so the callback goes through a Ref and does nothing if the
    // step is gone.
    engine::Ref<CameramanStepVest> self(this);
    engine::Tween::AnchorPosX(vest, 0, kMoveDuration).OnComplete([self] {
        if (CameramanStepVest* s = self.Get()) s->Finish();
    });
}
