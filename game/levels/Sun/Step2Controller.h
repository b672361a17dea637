#pragma once
// MorviTransform::Sun::Step2Controller: the torch step. Play slides the torch in; when the torch
// reports its three seconds of burning the phone vibrates (200 ms), "FireUp" plays and the
// character runs "Step_4"; when that completes the dirt shows, the character loops
// "Step_4_idle_no_mud" and the step completes. Zooming in does nothing (the pickaxe step's zoom
// is still on); zooming out restores scale 1.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Sun/Torch.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Sun {

class Step2Controller : public StepController {
    ENGINE_COMPONENT(Step2Controller, "MorviTransform.Sun.Step2Controller")
public:
    void Fields(engine::FieldVisitor& v) override;
    void ZoomInCharacter() override {}
    void ZoomOutCharacter() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

private:
    void OnBurnSuccess();

    engine::Ref<engine::Node> _dirt;
    engine::Ref<Torch> _torch;
    engine::Ref<SoundController> _soundController;
};

}  // namespace MorviTransform::Sun
