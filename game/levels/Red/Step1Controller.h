#pragma once
// MorviTransform::Red::Step1Controller: the laser step. The zoom goes to 1.1 and moves the
// character by (-100, +100), so the line sits clear of the gun. Play slides the laser gun in; when
// the line's card completes, the line hides, the gun slides out, the character's anchored X goes
// back to 0 in 0.4 s and then the step completes.

#include "engine/base/Ref.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Red/LaserGun.h"

namespace MorviTransform::Red {

class Step1Controller : public StepController {
    ENGINE_COMPONENT(Step1Controller, "MorviTransform.Red.Step1Controller")
public:
    static constexpr float kZoomShiftX = -100;
    static constexpr float kZoomShiftY = 100;
    static constexpr float kReturnDuration = 0.4f;

    void Fields(engine::FieldVisitor& v) override;
    void ZoomInCharacter() override;
    void Play() override;

private:
    void OnClearLine();

    engine::Ref<LaserGun> _laserGun;
    engine::Ref<ScratchCardTool> _line;
};

}  // namespace MorviTransform::Red
