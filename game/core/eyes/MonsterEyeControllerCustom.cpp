/*
 * Adds blinking to the inherited pupil following. WinkEyes only starts the closing fades; each
 * fade, when complete, starts its own ReopenEyelid task, so the loop does not wait for the lids. A
 * blink takes about 0.2 + 0.1 + 0.1 = 0.4 s, well below the 3 s minimum pause, so blinks of one
 * loop do not overlap.
 */
#include "game/core/eyes/MonsterEyeControllerCustom.h"

#include "engine/core/TypeRegistry.h"
#include "engine/time/Random.h"
#include "engine/tween/UiTweens.h"

namespace MorviTransform::Common {

ENGINE_REGISTER_COMPONENT(MonsterEyeControllerCustom)

void MonsterEyeControllerCustom::Fields(engine::FieldVisitor& v) {
    MonsterEyesController::Fields(v);
    v.Field("_eyeCloseLeft", _eyeCloseLeft);
    v.Field("_eyeCloseRight", _eyeCloseRight);
    v.Field("isWinking", isWinking, true);
    v.Method("OnWinkEyes", &MonsterEyeControllerCustom::OnWinkEyes);
}

void MonsterEyeControllerCustom::Start() {
    _eyes = StartCoroutine(WinkEyes());
}

void MonsterEyeControllerCustom::OnDisable() {
    StopCoroutine(_eyes);
}

void MonsterEyeControllerCustom::OnWinkEyes() {
    _eyes = StartCoroutine(WinkEyes());
}

engine::Task MonsterEyeControllerCustom::WinkEyes() {
    // Tested before the pause, so clearing isWinking during a pause still lets one last blink
    // through.
    while (isWinking) {
        co_await engine::Wait(this, engine::Random::Range(kMinBlinkInterval, kMaxBlinkInterval));
        CloseEyelid(_eyeCloseLeft);
        CloseEyelid(_eyeCloseRight);
    }
}

void MonsterEyeControllerCustom::CloseEyelid(const engine::Ref<engine::Image>& eyelid) {
    if (!eyelid) return;
    // The fade can outlive this component, so the callback checks a reference instead of using a
    // bare this.
    engine::Ref<MonsterEyeControllerCustom> self = this;
    engine::Tween::Fade(eyelid, 1, kCloseDuration).OnComplete([self, eyelid] {
        if (self) engine::StartTask(self.Get(), self->ReopenEyelid(eyelid));
    });
}

engine::Task MonsterEyeControllerCustom::ReopenEyelid(engine::Ref<engine::Image> eyelid) {
    co_await engine::DelayMs(this, kReopenDelayMs);
    if (eyelid) engine::Tween::Fade(eyelid, 0, kOpenDuration);
}

}  // namespace MorviTransform::Common
