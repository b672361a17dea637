/*
 * Shows a drag hint whose loop first scales the whole hint object and then glides the hand. Show
 * checks the references and places the hand, PLayTutorial builds the loop and stores it in
 * _tweenTutorial, and Hide ends it through that handle.
 */
#include "game/core/hands/DragTutorialHandCustom.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(DragTutorialHandCustom)

void DragTutorialHandCustom::Fields(engine::FieldVisitor& v) {
    v.Field("_handMoveDuration", _handMoveDuration, 1.0f);
    v.Field("_handScaleDuration", _handScaleDuration, 0.36f);
    v.Field("_handTutorial", _handTutorial);
    v.Field("_startPoint", _startPoint);
    v.Field("_targetPoint", _targetPoint);
    v.Method("Show", &DragTutorialHandCustom::Show);
    v.Method("Hide", &DragTutorialHandCustom::Hide);
}

void DragTutorialHandCustom::Show() {
    GetNode().SetActive(true);
    if (!_handTutorial || !_startPoint || !_targetPoint) {
        engine::Log::Error("DragTutorialHandCustom: hand, start or target point missing on " + Path());
        return;
    }
    engine::Tween::Kill(_handTutorial.Get());
    _handTutorial->SetPosition(_startPoint->position());
    PLayTutorial();
}

void DragTutorialHandCustom::PLayTutorial() {
    // The start point is not read here; called on its own, this glides the hand from wherever it
    // stands.
    if (!_handTutorial || !_targetPoint) return;
    // The steps run one after the other, so with the defaults one round lasts 0.36 + 1.0 = 1.36 s.
    _tweenTutorial =
        engine::Tween::Sequence()
            .Append(engine::Tween::Scale(Transform(), 1.0f, _handScaleDuration))
            .Append(engine::Tween::Move(_handTutorial, _targetPoint->position(), _handMoveDuration))
            .SetLoops(-1, engine::LoopType::Restart);
}

void DragTutorialHandCustom::Hide() {
    GetNode().SetActive(false);
    _tweenTutorial.Kill();
}
