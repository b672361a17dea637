#pragma once
// MorviTransform::Mix1::Step3Controller: the cake step. Play runs "cake" (mix 0): at each of its
// "sound" events "Cake" plays, the device vibrates 100 ms and the cream card shows on the
// character; when "cake" completes the character loops "idle6" and the towel slides in. When the
// cream card reports completion the towel slides out and the step ends at once.

#include "engine/base/Ref.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Mix1/Towel.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Mix1 {

class Step3Controller : public StepController {
    ENGINE_COMPONENT(Step3Controller, "MorviTransform.Mix1.Step3Controller")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

private:
    void OnCreamComplete();

    engine::Ref<SoundController> _soundController;
    engine::Ref<ScratchCardTool> _cakeCream;  // the towel's card
    engine::Ref<Towel> _towel;
};

}  // namespace MorviTransform::Mix1
