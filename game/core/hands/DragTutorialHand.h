#pragma once
// DragTutorialHand: a pointing hand that glides from a start point to a target point over and
// over, showing the player where to drag a tool. The points' world positions are read when Show
// runs; a point that moves later is not followed until the next Show. A missing hand or point is
// logged at error level and the hint shows without moving.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

class DragTutorialHand : public engine::Component {
    ENGINE_COMPONENT(DragTutorialHand, "DragTutorialHand")
public:
    void Fields(engine::FieldVisitor& v) override;

    // Activates the hint object, kills the hand's tweens, puts it on the start point and glides it
    // to the target point, restarting from the start point forever.
    void Show();
    // Deactivates the hint object (the next Show kills the old loop).
    void Hide();
    void SetStartPoint(engine::RectTransform* startPoint) { _startPoint = startPoint; }
    void SetEndPoint(engine::RectTransform* endPoint) { _targetPoint = endPoint; }

private:
    float _handMoveDuration = 1;
    engine::Ref<engine::RectTransform> _handTutorial;
    engine::Ref<engine::RectTransform> _startPoint;
    engine::Ref<engine::RectTransform> _targetPoint;
};
