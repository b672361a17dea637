/*
 * Links a draggable towel to two scratch cards. Pick-up and drop gate the input of both through
 * SetCardsActive, while FixedUpdate carries their progress back to the towel's pictures. Blood and
 * tears are handled independently, so a missing reference on one side leaves the other running.
 */
#include "game/levels/Jaye/Towel.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Jaye {

ENGINE_REGISTER_COMPONENT(Towel)

void Towel::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_blood", _blood);
    v.Field("_tears", _tears);
    v.Field("_bloodyTowel", _bloodyTowel);
    v.Field("_tearsTowel", _tearsTowel);
    v.Field("_bloodTutorial", _bloodTutorial);
    v.Field("_tearsTutorial", _tearsTutorial);
}

void Towel::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_bloodTutorial) _bloodTutorial->SetActive(true);
    if (_tearsTutorial) _tearsTutorial->SetActive(true);
}

void Towel::OnPickedUp() {
    if (_bloodTutorial) _bloodTutorial->SetActive(false);
    if (_tearsTutorial) _tearsTutorial->SetActive(false);
    SetCardsActive(true);
}

void Towel::OnDropped() {
    SetCardsActive(false);
}

void Towel::SetCardsActive(bool isActive) {
    if (_blood) _blood->SetActiveScratch(isActive);
    if (_tears) _tears->SetActiveScratch(isActive);
}

void Towel::FixedUpdate() {
    // The alpha is set from the progress and not added up, so repeated steps don't drift: progress
    // 0.4 gives alpha 0.4.
    if (_blood && _bloodyTowel) _bloodyTowel->SetAlpha(_blood->PreviousProgress());
    if (_tears && _tearsTowel) _tearsTowel->SetAlpha(_tears->PreviousProgress());
}

}  // namespace MorviTransform::Jaye
