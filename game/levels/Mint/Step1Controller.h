#pragma once
// MorviTransform::Mint::Step1Controller: the extinguisher step. Play slides the extinguisher in;
// when the fire goes out the extinguisher leaves, "FireOff" plays with "fire_off3" (mix 0), and
// when that completes the character loops "idle" and the step completes.

#include "engine/base/Ref.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Mint/Extinguisher.h"
#include "game/levels/Mint/Fire.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Mint {

class Step1Controller : public StepController {
    ENGINE_COMPONENT(Step1Controller, "MorviTransform.Mint.Step1Controller")
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

private:
    void OnFireTurnOff();

    engine::Ref<SoundController> _soundController;
    engine::Ref<Fire> _fire;
    engine::Ref<Extinguisher> _extinguisher;
};

}  // namespace MorviTransform::Mint
