#include "game/levels/Sun/SoapBubble.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"

namespace MorviTransform::Sun {

ENGINE_REGISTER_COMPONENT(SoapBubble)

void SoapBubble::Fields(engine::FieldVisitor& v) {
    v.Field("_canvasGroup", _canvasGroup);
    v.Field("_rectTransform", _rectTransform);
}

// The frame's scaled time, not the fixed physics step: OnWatering runs once per rendered frame,
// and adding a fixed step per frame would make a fast device clean faster than a slow one.
void SoapBubble::OnWatering() {
    Water(engine::Time::deltaTime());
}

void SoapBubble::Water(float seconds) {
    if (_cleaned || !(seconds > 0)) return;
    _progress += seconds;
    if (_canvasGroup) _canvasGroup->SetAlpha(1.0f - _progress / kCleanProgress);
    if (_progress < kCleanProgress) return;
    _cleaned = true;
    GetNode().SetActive(false);
    Clean.Raise();
}

}  // namespace MorviTransform::Sun
