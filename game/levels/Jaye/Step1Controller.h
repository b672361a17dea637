#pragma once
// MorviTransform::Jaye::Step1Controller: the towel step over two cards, the blood and the tears.
// The character is zoomed to 1.1 and raised 400 (the cards sit low on the face). Play slides the
// towel in; the step completes when both cards have completed, in either order: Jaye loops
// "idle", the blood card's object hides and the towel slides out. One card alone leaves the step
// running.

#include "engine/base/Ref.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Jaye/Towel.h"

namespace MorviTransform::Jaye {

class Step1Controller : public StepController {
    ENGINE_COMPONENT(Step1Controller, "MorviTransform.Jaye.Step1Controller")
public:
    static constexpr float kZoomRise = 400;
    static constexpr int kCardCount = 2;

    void Fields(engine::FieldVisitor& v) override;
    void OnDisable() override;
    void ZoomInCharacter() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    int Count() const { return _count; }

private:
    void OnCardComplete();

    engine::Ref<Towel> _towel;
    engine::Ref<ScratchCardTool> _blood;
    engine::Ref<ScratchCardTool> _tears;
    int _count = 0;
};

}  // namespace MorviTransform::Jaye
