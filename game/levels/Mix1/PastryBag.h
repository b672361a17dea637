#pragma once
// MorviTransform::Mix1::PastryBag: the pastry bag that pipes cream onto the eyes. ChangeEye picks
// the eye it pipes (the left one, or the right one) and shows that eye's marker, hiding the
// other's. On arrival dragging goes on and the tutorial hand points at the current eye.
//
// Every physics step while its object is active, a strict overlap of its hit rectangle with the
// current eye (the marker need not be active) counts as piped: the marker hides, the bag goes
// back to its rest position with dragging off and hides, and HitLeftEye or HitRightEye is raised.

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/DragTutorialHand.h"

namespace MorviTransform::Mix1 {

class PastryBag : public DraggableTool {
    ENGINE_COMPONENT(PastryBag, "MorviTransform.Mix1.PastryBag")
public:
    engine::Event<> HitLeftEye;
    engine::Event<> HitRightEye;

    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void FixedUpdate() override;

    void ChangeEye(bool isCheckingHitLeftEye);
    bool IsCheckingHitLeftEye() const { return _isCheckingHitLeftEye; }

private:
    engine::RectTransform* CurrentEye() const;

    engine::Ref<engine::RectTransform> _hitPoint;
    engine::Ref<engine::RectTransform> _leftEye;
    engine::Ref<engine::RectTransform> _rightEye;
    engine::Ref<DragTutorialHand> _tutorial;
    bool _isCheckingHitLeftEye = true;
};

}  // namespace MorviTransform::Mix1
