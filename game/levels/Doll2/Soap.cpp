/*
 * Drives one soap place by scaling its image and toggling its ring, skipping whichever is not set.
 */
#include "game/levels/Doll2/Soap.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::Doll2::SoapStep {

ENGINE_REGISTER_COMPONENT(Soap)

void Soap::Fields(engine::FieldVisitor& v) {
    v.Field("_imgSoap", _imgSoap);
    v.Field("_goCircle", _goCircle);
}

void Soap::SetScale(float value, float duration) {
    if (!_imgSoap) return;
    // A tween still running on this transform is killed first, or both would write the scale.
    engine::Tween::Kill(&_imgSoap->Transform());
    engine::Tween::Scale(&_imgSoap->Transform(), value, duration);
}

void Soap::SetActiveCircle(bool active) {
    if (_goCircle) _goCircle->SetActive(active);
}

}  // namespace MorviTransform::Doll2::SoapStep
