#pragma once
// MorviTransform::Sun::Step1Controller: the pickaxe step. Play slides the pickaxe in. On its hit
// the phone pulses six times (100 ms, 0.3 s apart, real time), "Pickaxe" plays and the character
// runs "Step_2"; when that completes it loops "Step_3" and the step completes. Zooming in scales
// the character container to 0.75 with no rise; zooming out is left to the next step.

#include "engine/base/Ref.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Sun/Pickaxe.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Sun {

class Step1Controller : public StepController {
    ENGINE_COMPONENT(Step1Controller, "MorviTransform.Sun.Step1Controller")
public:
    static constexpr float kZoomScale = 0.75f;
    static constexpr float kPulseInterval = 0.3f;
    static constexpr int kPulseCount = 6;
    static constexpr int kPulseMs = 100;

    void Fields(engine::FieldVisitor& v) override;
    void ZoomInCharacter() override;
    void ZoomOutCharacter() override {}
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

private:
    void OnHitCharBody();

    engine::Ref<Pickaxe> _pickaxe;
    engine::Ref<SoundController> _soundController;
};

}  // namespace MorviTransform::Sun
