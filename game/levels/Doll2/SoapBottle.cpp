/*
 * Adds a nozzle dip to a draggable bottle. Each dip is measured from the height stored in
 * OnEnable, not from where the nozzle stands, so overlapping sprays do not add up.
 */
#include "game/levels/Doll2/SoapBottle.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::Doll2::SoapStep {

ENGINE_REGISTER_COMPONENT(SoapBottle)

void SoapBottle::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rtfSprayNozzle", _rtfSprayNozzle);
    v.Field("_rectDetect", _rectDetect);
}

void SoapBottle::OnEnable() {
    DragByInterface::OnEnable();
    if (_rtfSprayNozzle) _anchorY = _rtfSprayNozzle->anchoredPosition().y;
}

void SoapBottle::SpraySoap(std::function<void()> onComplete) {
    // With no nozzle to move, the callback still runs, at once.
    if (!_rtfSprayNozzle) {
        if (onComplete) onComplete();
        return;
    }
    engine::RectTransform* nozzle = _rtfSprayNozzle.Get();
    engine::Tween::Kill(nozzle);
    engine::Vector2 rest = nozzle->anchoredPosition();
    rest.y = _anchorY;
    nozzle->SetAnchoredPosition(rest);
    // From a rest height of 50 the nozzle goes to 30 and back, 0.4 s in all.
    engine::Tween::AnchorPosY(nozzle, _anchorY - kDip, kDipTime)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

}  // namespace MorviTransform::Doll2::SoapStep
