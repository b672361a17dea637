#pragma once
// MorviTransform::Grey::CleanStep::CleanStepController: the wipe step of the Grey level. The towel
// slides in ("step_4_2" while it waits); pressed, the character closes its eyes ("step_4") and
// every blood card erases under the finger. On every drag frame the wipe sound plays when the
// summed progress moved, and the towel's dirt picture takes the mean progress as its alpha; at a
// mean of 0.95 (>=) the cards hide, the dirt picture is full and the step completes: "step_8_3",
// the towel leaves (Left 1000, 0.5 s) and hides once it has left.

#include "engine/base/Ref.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/core/dragface/ScratchCards.h"
#include "game/levels/Grey/Towel.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Grey::CleanStep {

class CleanStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(CleanStepController, "MorviTransform.Grey.CleanStep.CleanStepController")
public:
    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void CompleteStep() override;

private:
    void SubcribeTowelEvent();
    void OnBegin();
    void OnDrag();
    void OnEnd();

    engine::Ref<Towel> _towel;
    ScratchCards::List _scratchBloodList;
    std::vector<engine::Ref<engine::RectTransform>> _rectSoundList;
    float _doneValue = 0.95f;
    engine::Ref<MorviSound> _soundCleanBlood;
    float _progressCurrent = 0;
    bool _isPlayingSound = false;
};

}  // namespace MorviTransform::Grey::CleanStep
