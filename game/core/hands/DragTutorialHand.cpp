/*
 * Shows a drag hint by looping one hand tween between two points, with Show as the single place
 * that starts it.
 */
#include "game/core/hands/DragTutorialHand.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(DragTutorialHand)

void DragTutorialHand::Fields(engine::FieldVisitor& v) {
    v.Field("_handMoveDuration", _handMoveDuration, 1.0f);
    v.Field("_handTutorial", _handTutorial);
    v.Field("_startPoint", _startPoint);
    v.Field("_targetPoint", _targetPoint);
    v.Method("Show", &DragTutorialHand::Show);
    v.Method("Hide", &DragTutorialHand::Hide);
}

void DragTutorialHand::Show() {
    GetNode().SetActive(true);
    if (!_handTutorial || !_startPoint || !_targetPoint) {
        engine::Log::Error("DragTutorialHand: hand, start or target point missing on " + Path());
        return;
    }
    // The tween loops endlessly, so one left from an earlier Show would pull the hand along with
    // the new one.
    engine::Tween::Kill(_handTutorial.Get());
    // Must come before the tween is created, as every restart returns the hand to this position.
    _handTutorial->SetPosition(_startPoint->position());
    engine::Tween::Move(_handTutorial, _targetPoint->position(), _handMoveDuration)
        .SetLoops(-1, engine::LoopType::Restart);
}

void DragTutorialHand::Hide() {
    GetNode().SetActive(false);
}
