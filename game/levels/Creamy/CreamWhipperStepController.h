#pragma once
// MorviTransform::Creamy::CreamWhipperStep::CreamWhipperStepController: a wipe step on one
// restoring card. Held, the whipper draws the cream back (_scratchScream takes input); when at
// least _doneValue (0.95) of it is restored the whipper is taken from the player, the card is
// cleared at once (the cream whole) and the step completes, once, whatever the player keeps
// doing. The whipper is not moved out.

#include "engine/base/Ref.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "game/core/steps/TutorialStepController.h"
#include "game/levels/Creamy/CreamWhipper.h"

namespace MorviTransform::Creamy::CreamWhipperStep {

class CreamWhipperStepController : public RyxCommon::TutorialStepController {
    ENGINE_COMPONENT(CreamWhipperStepController,
                     "MorviTransform.Creamy.CreamWhipperStep.CreamWhipperStepController")
public:
    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;

private:
    void SetInput(bool on);
    void OnDrag();

    engine::Ref<CreamWhipper> _creamWhipper;
    engine::Ref<engine::ScratchManager> _scratchScream;
    float _doneValue = 0.95f;
};

}  // namespace MorviTransform::Creamy::CreamWhipperStep
