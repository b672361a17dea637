#pragma once
// MorviTransform::Common::MonsterEyeControllerCustom: following eyes that also blink. When the
// object starts, a blink loop (an object coroutine kept in _eyes) waits a random 3..7 s of game
// time, fades both closed-eyelid images in over 0.2 s and goes round again while isWinking is
// set; each eyelid, once closed, re-opens 100 ms later over 0.1 s. Disabling the component stops
// the loop (fades already started run to their end); it starts again only through OnWinkEyes.
//
// The 100 ms re-open wait is bound to this component, and the eyelid is looked up again after it:
// an eyes component or an eyelid destroyed in the meantime is never faded.

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "game/core/eyes/MonsterEyesController.h"

namespace MorviTransform::Common {

class MonsterEyeControllerCustom : public MonsterEyesController {
    ENGINE_COMPONENT(MonsterEyeControllerCustom, "MorviTransform.Common.MonsterEyeControllerCustom")
public:
    static constexpr float kMinBlinkInterval = 3.0f;
    static constexpr float kMaxBlinkInterval = 7.0f;
    static constexpr float kCloseDuration = 0.2f;
    static constexpr int kReopenDelayMs = 100;
    static constexpr float kOpenDuration = 0.1f;

    void Fields(engine::FieldVisitor& v) override;

    void Start() override;
    void OnDisable() override;
    // Starts a further blink loop and keeps its handle (bound to editor events).
    void OnWinkEyes();

    bool IsBlinking() const { return _eyes.IsRunning(); }

private:
    engine::Task WinkEyes();
    void CloseEyelid(const engine::Ref<engine::Image>& eyelid);
    engine::Task ReopenEyelid(engine::Ref<engine::Image> eyelid);

    engine::Ref<engine::Image> _eyeCloseLeft;
    engine::Ref<engine::Image> _eyeCloseRight;
    bool isWinking = true;
    engine::TaskHandle _eyes;
};

}  // namespace MorviTransform::Common
