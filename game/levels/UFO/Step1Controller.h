#pragma once
// MorviTransform::UFO::Step1Controller: the crowbar step. Play slides the crowbar in; the step
// completes as soon as the crowbar reports its third piece of trash removed.

#include "engine/base/Ref.h"
#include "game/core/steps/StepController.h"
#include "game/levels/UFO/Crowbar.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::UFO {

class Step1Controller : public StepController {
    ENGINE_COMPONENT(Step1Controller, "MorviTransform.UFO.Step1Controller")
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Play() override;

private:
    void OnCrowbarCompleted();

    engine::Ref<SoundController> _soundController;  // not used by the step itself
    engine::Ref<Crowbar> _crowbar;
};

}  // namespace MorviTransform::UFO
