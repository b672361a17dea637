#pragma once
// MorviTransform::Jaye::Step2Controller: the hammer step. The character is zoomed to 0.9 and raised
// 100. Each hit plays "hammer" (first) or "hammer2" (second), mix 0, with "Hammer" and a 100 ms
// vibration at each sound event; when the hit animation completes, "idle2" (after the first hit)
// or "idle3" plays once and holds its last pose, and then the hammer comes back for the next
// target, or, after the second hit, the step completes.

#include "engine/base/Ref.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Jaye/Hammer.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Jaye {

class Step2Controller : public StepController {
    ENGINE_COMPONENT(Step2Controller, "MorviTransform.Jaye.Step2Controller")
public:
    static constexpr float kZoomScale = 0.9f;
    static constexpr int kHitTotal = 2;

    void Fields(engine::FieldVisitor& v) override;
    void OnDisable() override;
    void ZoomInCharacter() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    int HitCount() const { return _hitCount; }

private:
    void OnTargetReached();
    void OnHitAnimationComplete();

    engine::Ref<SoundController> _soundController;
    engine::Ref<Hammer> _hammer;
    int _hitCount = 0;
};

}  // namespace MorviTransform::Jaye
