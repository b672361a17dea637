#pragma once
// MorviTransform::Creamy::PaletteKnifeStep::PaletteKnifeStepController: the palette knife spreads
// three cream groups in turn: the head, the oreo, the eyes. Held, the current group's cards take
// input. A group is done when its progress (the mean over its cards of the erase progress, or of
// 1 - the progress for a card in restore mode) reaches _doneValue (0.95): after the head the knife
// leaves to the right, is put back on its rest place at once and slides in again for the oreo;
// after the oreo it goes straight on to the eyes; after the eyes (the state stores 3) the step
// completes and the knife leaves.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "game/core/dragface/ScratchCards.h"
#include "game/core/steps/TutorialStepController.h"
#include "game/levels/Creamy/CreamState.h"
#include "game/levels/Creamy/PaletteKnife.h"

namespace MorviTransform::Creamy::PaletteKnifeStep {

class PaletteKnifeStepController : public RyxCommon::TutorialStepController {
    ENGINE_COMPONENT(PaletteKnifeStepController,
                     "MorviTransform.Creamy.PaletteKnifeStep.PaletteKnifeStepController")
public:
    static constexpr int kAllDone = 3;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void CompleteStep() override;

    // The mean over the cards of their erase progress, or of 1 - it for a card in restore mode
    // (missing cards count 0; an empty group is 0).
    static float GroupProgress(const ScratchCards::List& cards);
    int CurrentCreamState() const { return static_cast<int>(_currentCreamState); }

private:
    void SubcribeKnifeEvent();
    const ScratchCards::List* CurrentGroup() const;
    void OnBegin();
    void OnDrag();
    void OnEnd();

    engine::Ref<PaletteKnife> _paletteKnife;
    ScratchCards::List _scratchCreamHeadList;
    ScratchCards::List _scratchCreamEyeList;
    ScratchCards::List _scratchCreamOreoList;
    float _doneValue = 0.95f;
    CreamState _currentCreamState = CreamState::CreamHead;
};

}  // namespace MorviTransform::Creamy::PaletteKnifeStep
