#pragma once
// MorviTransform::Mix1::Step1Controller: the cannon step. Zooming in raises the character view to
// 500 (absolute, so the cannon below the character is in sight). Play runs "cannon1" (the
// character climbs into the cannon), then loops "idle_cannon" and slides the torch in. When the
// torch reaches the fuse: "BurningWire", then "cannon2"; its "sound" event lifts the view to 100
// over 0.2 s with "Shoot" (the shot follows the character), its "sound1" event plays "Explode"
// and vibrates 100 ms. When "cannon2" completes the character loops "idle2" and the step ends.

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Mix1/Torch.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Mix1 {

class Step1Controller : public StepController {
    ENGINE_COMPONENT(Step1Controller, "MorviTransform.Mix1.Step1Controller")
public:
    static constexpr float kCannonRise = 500;
    static constexpr float kShotRise = 100;
    static constexpr float kShotRiseDuration = 0.2f;

    void Fields(engine::FieldVisitor& v) override;
    void ZoomInCharacter() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

private:
    void OnTargetReached();

    engine::Ref<SoundController> _soundController;
    engine::Ref<Torch> _torch;
};

}  // namespace MorviTransform::Mix1
