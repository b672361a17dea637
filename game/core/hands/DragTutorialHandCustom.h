#pragma once
// DragTutorialHandCustom: like DragTutorialHand, with a grow-in of the whole hint object before
// each glide. The loop is a sequence (scale the hint object to 1, then glide the hand) restarted
// forever; each restart rewinds the scale to the value it had when the sequence first ran.
// Show kills only the tweens on the hand itself, so a second Show while a loop runs adds a second
// loop; Hide kills the stored one.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"

class DragTutorialHandCustom : public engine::Component {
    ENGINE_COMPONENT(DragTutorialHandCustom, "DragTutorialHandCustom")
public:
    void Fields(engine::FieldVisitor& v) override;

    void Show();
    // Builds and starts the loop (called by Show).
    void PLayTutorial();
    // Deactivates the hint object and kills the loop.
    void Hide();
    void SetStartPoint(engine::RectTransform* startPoint) { _startPoint = startPoint; }
    void SetEndPoint(engine::RectTransform* endPoint) { _targetPoint = endPoint; }

private:
    float _handMoveDuration = 1;
    float _handScaleDuration = 0.36f;
    engine::Ref<engine::RectTransform> _handTutorial;
    engine::Ref<engine::RectTransform> _startPoint;
    engine::Ref<engine::RectTransform> _targetPoint;
    engine::Sequence _tweenTutorial;
};
