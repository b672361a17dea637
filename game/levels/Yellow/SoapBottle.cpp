/*
 * Registers the soap bottle and animates its nozzle for one spray, reporting the end through a
 * callback.
 */
#include "game/levels/Yellow/SoapBottle.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::Yellow::SoapStep {

ENGINE_REGISTER_COMPONENT(SoapBottle)

void SoapBottle::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rtfSprayNozzle", _rtfSprayNozzle);
}

// Without a nozzle the callback runs at once, so a caller waiting for the spray still goes on.
void SoapBottle::SpraySoap(std::function<void()> onComplete) {
    if (!_rtfSprayNozzle) {
        if (onComplete) onComplete();
        return;
    }
    engine::RectTransform* nozzle = _rtfSprayNozzle.Get();
    engine::Tween::Kill(nozzle);
    // The offset is relative: a nozzle at y 100 goes to 80 and back to 100, and onComplete follows
    // after both loops, 0.4 s in all.
    engine::Tween::AnchorPosY(nozzle, -kDip, kDipTime)
        .SetRelative()
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

}  // namespace MorviTransform::Yellow::SoapStep
