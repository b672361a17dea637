/*
 * Drives one knife through three card groups in the order head, oreo, eye. Its callbacks open the
 * current group's input on press, test the group's mean progress during the drag and close the
 * input on release, with _currentCreamState deciding which list CurrentGroup returns. When a group
 * reaches _doneValue, OnDrag moves the state on: after the head the knife leaves and comes back,
 * after the oreo it stays, and after the eye CompleteStep sends it away.
 */
#include "game/levels/Creamy/PaletteKnifeStepController.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/levels/Creamy/ToolEntrance.h"

namespace MorviTransform::Creamy::PaletteKnifeStep {

ENGINE_REGISTER_COMPONENT(PaletteKnifeStepController)

void PaletteKnifeStepController::Fields(engine::FieldVisitor& v) {
    TutorialStepController::Fields(v);
    v.Field("_paletteKnife", _paletteKnife);
    v.Field("_scratchCreamHeadList", _scratchCreamHeadList);
    v.Field("_scratchCreamEyeList", _scratchCreamEyeList);
    v.Field("_scratchCreamOreoList", _scratchCreamOreoList);
    v.Field("_doneValue", _doneValue, 0.95f);
    v.Field("_currentCreamState", _currentCreamState);
}

// Restore cards are inverted because their erased share falls as cream is drawn: an ordinary card
// at 1.0 and a restore card at 0.2 give (1.0 + 0.8) / 2 = 0.9, still short of 0.95. An unset slot
// adds 0, and an empty list returns 0 instead of dividing by zero.
float PaletteKnifeStepController::GroupProgress(const ScratchCards::List& cards) {
    if (cards.empty()) return 0;
    float sum = 0;
    for (const auto& card : cards) {
        if (!card) continue;
        const float erased = ScratchCards::Progress(card.Get());
        sum += card->Mode() == engine::ScratchMode::Restore ? 1.0f - erased : erased;
    }
    return sum / static_cast<float>(cards.size());
}

void PaletteKnifeStepController::StartStep() {
    TutorialStepController::StartStep();
    SubcribeKnifeEvent();
}

void PaletteKnifeStepController::SubcribeKnifeEvent() {
    if (_paletteKnife)
        _paletteKnife->SetCallbackWithAction([this] { OnBegin(); }, [this] { OnDrag(); },
                                             [this] { OnEnd(); });
}

void PaletteKnifeStepController::Play() {
    // A card in restore mode is cream drawn by restoring: it starts scratched away.
    for (const ScratchCards::List* group :
         {&_scratchCreamHeadList, &_scratchCreamOreoList, &_scratchCreamEyeList})
        for (const auto& card : *group)
            if (card && card->Card() && card->Mode() == engine::ScratchMode::Restore)
                card->Card()->FillInstantly();
    ToolEntrance::Enter(_paletteKnife.Get(), this);
}

const ScratchCards::List* PaletteKnifeStepController::CurrentGroup() const {
    switch (_currentCreamState) {
        case CreamState::CreamHead:
            return &_scratchCreamHeadList;
        case CreamState::CreamInOreo:
            return &_scratchCreamOreoList;
        case CreamState::CreamEye:
            return &_scratchCreamEyeList;
    }
    // Reached once the state holds kAllDone, which matches no case; the callers take null as no
    // cards left to work on.
    return nullptr;
}

void PaletteKnifeStepController::OnBegin() {
    if (const ScratchCards::List* group = CurrentGroup()) ScratchCards::SetInput(*group, true);
}

void PaletteKnifeStepController::OnEnd() {
    if (const ScratchCards::List* group = CurrentGroup()) ScratchCards::SetInput(*group, false);
    if (_paletteKnife) _paletteKnife->ResetPosition(true, nullptr);
}

void PaletteKnifeStepController::OnDrag() {
    const ScratchCards::List* group = CurrentGroup();
    if (!group || !_paletteKnife || GroupProgress(*group) < _doneValue) return;
    // Done while group is still the finished list; once the state moves on, OnEnd would address
    // the next group's cards.
    ScratchCards::SetInput(*group, false);
    // The callbacks come off before the state changes, so further dragging during the knife's exit
    // cannot advance the next group.
    _paletteKnife->RemoveAllEvent();
    switch (_currentCreamState) {
        case CreamState::CreamHead: {
            _paletteKnife->SetActiveDrag(false);
            _currentCreamState = CreamState::CreamInOreo;
            engine::Ref<PaletteKnife> knife = _paletteKnife;
            ToolEntrance::Leave(&_paletteKnife->Transform(), MoveDirection::Right, [this, knife] {
                if (!knife) return;
                knife->GetNode().SetActive(false);
                // Back on its rest place at once (not at a later tween update), then in again for
                // the oreo: a hidden knife could not be pressed.
                engine::Tween::Kill(&knife->Transform());
                knife->Transform().SetPosition(knife->InitResetPosition());
                SubcribeKnifeEvent();
                ToolEntrance::Enter(knife.Get(), this);
            });
            break;
        }
        case CreamState::CreamInOreo:
            _currentCreamState = CreamState::CreamEye;
            // The knife stays in play here, so only the callbacks removed above are put back; the
            // eye cards get their input from the next OnBegin.
            SubcribeKnifeEvent();
            break;
        case CreamState::CreamEye:
            _currentCreamState = static_cast<CreamState>(kAllDone);
            CompleteStep();
            break;
    }
}

void PaletteKnifeStepController::CompleteStep() {
    // Tested before the knife is touched, so a repeated call does not send it off again.
    if (IsStepCompleted()) return;
    if (_paletteKnife) {
        _paletteKnife->SetActiveDrag(false);
        _paletteKnife->RemoveAllEvent();
        // The callback keeps a Ref of its own and tests it, since the knife may be gone by the
        // time the exit ends.
        engine::Ref<PaletteKnife> knife = _paletteKnife;
        ToolEntrance::Leave(&_paletteKnife->Transform(), MoveDirection::Left, [knife] {
            if (knife) knife->GetNode().SetActive(false);
        });
    }
    TutorialStepController::CompleteStep();
}

}  // namespace MorviTransform::Creamy::PaletteKnifeStep
