#pragma once
// MorviTransform::Red::Step3Controller: the spray step. The zoom goes only to 0.9 (no rise), so
// the whole face is in reach. Play slides the sprayer in; when the face card completes, the
// character loops "idle7", the face hides, the sprayer slides out and the step completes.

#include "engine/base/Ref.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Red/Sprayer.h"

namespace MorviTransform::Red {

class Step3Controller : public StepController {
    ENGINE_COMPONENT(Step3Controller, "MorviTransform.Red.Step3Controller")
public:
    static constexpr float kZoomScale = 0.9f;

    void Fields(engine::FieldVisitor& v) override;
    void ZoomInCharacter() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

private:
    void OnFaceClean();

    engine::Ref<ScratchCardTool> _face;
    engine::Ref<Sprayer> _sprayer;
};

}  // namespace MorviTransform::Red
