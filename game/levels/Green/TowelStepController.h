#pragma once
// MorviTransform::Green::TowelStep::TowelStepController: the third Green step, a wipe step. The
// blood cards show, the character waits in "idle13" and the towel slides in (taps are blocked
// until 0.5 s after it arrives). Pressed, every blood card erases under the finger; on every drag
// frame the wipe sound plays when the summed progress moved, and the blood on the towel takes the
// mean progress as its alpha. At a mean of 0.95 (>=) the cards hide, the towel's blood is full and
// the step completes: the towel leaves (Left 1000, 0.5 s) and hides once it has left.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/core/dragface/ScratchCards.h"
#include "game/levels/Green/Towel.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Green::TowelStep {

class TowelStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(TowelStepController, "MorviTransform.Green.TowelStep.TowelStepController")
public:
    static constexpr float kBlockerAfterReady = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void CompleteStep() override;

private:
    engine::Task PlayRoutine();
    engine::Task ReadyRoutine();
    void SubcribeTowelEvent();
    void OnBegin();
    void OnDrag();
    void OnEnd();

    engine::Ref<MorviSound> _soundCleanBlood;
    engine::Ref<Towel> _towel;
    ScratchCards::List _scratchBloodList;
    float _doneValue = 0.95f;
    engine::Ref<engine::Node> _goPreventClick;
    engine::Ref<engine::Image> _imgTowelBlood;
    float _progressCurrent = 0;
};

}  // namespace MorviTransform::Green::TowelStep
