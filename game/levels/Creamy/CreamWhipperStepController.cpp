/*
 * Lets the player draw cream by dragging the whipper over one scratch card. StartStep installs the
 * callbacks, Play empties the card and brings the whipper in, and OnDrag checks the restored share
 * until it can complete the step. Card input is on only between press and release.
 */
#include "game/levels/Creamy/CreamWhipperStepController.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/dragface/ScratchCards.h"
#include "game/levels/Creamy/ToolEntrance.h"

namespace MorviTransform::Creamy::CreamWhipperStep {

ENGINE_REGISTER_COMPONENT(CreamWhipperStepController)

void CreamWhipperStepController::Fields(engine::FieldVisitor& v) {
    TutorialStepController::Fields(v);
    v.Field("_creamWhipper", _creamWhipper);
    v.Field("_scratchScream", _scratchScream);
    v.Field("_doneValue", _doneValue, 0.95f);
}

void CreamWhipperStepController::StartStep() {
    TutorialStepController::StartStep();
    if (_creamWhipper)
        _creamWhipper->SetCallbackWithAction([this] { SetInput(true); }, [this] { OnDrag(); },
                                             [this] {
                                                 // Input closes before the whipper travels back, so
                                                 // the return does not draw cream.
                                                 SetInput(false);
                                                 if (_creamWhipper)
                                                     _creamWhipper->ResetPosition(true, nullptr);
                                             });
}

void CreamWhipperStepController::Play() {
    // The cream is drawn by restoring: the card starts scratched away (nothing drawn yet).
    if (engine::ScratchSurface* card = _scratchScream ? _scratchScream->Card() : nullptr)
        if (card->Mode() == engine::ScratchMode::Restore) card->FillInstantly();
    ToolEntrance::Enter(_creamWhipper.Get(), this);
}

void CreamWhipperStepController::SetInput(bool on) {
    ScratchCards::SetInput(_scratchScream.Get(), on);
}

void CreamWhipperStepController::OnDrag() {
    if (IsStepCompleted() || !_scratchScream) return;
    // Progress is the erased share, so it is inverted: 0.10 erased means 0.90 restored and the
    // drag goes on, while 0.04 means 0.96 and passes 0.95.
    if (1.0f - ScratchCards::Progress(_scratchScream.Get()) < _doneValue) return;
    if (_creamWhipper) {
        _creamWhipper->SetActiveDrag(false);
        _creamWhipper->RemoveAllEvent();
    }
    if (engine::ScratchSurface* card = _scratchScream->Card()) card->ClearInstantly();
    CompleteStep();
}

}  // namespace MorviTransform::Creamy::CreamWhipperStep
