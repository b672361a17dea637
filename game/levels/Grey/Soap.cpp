#include "game/levels/Grey/Soap.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::Grey::SoapStep {

ENGINE_REGISTER_COMPONENT(Soap)

void Soap::Fields(engine::FieldVisitor& v) {
    v.Field("_imgSoap", _imgSoap);
}

void Soap::SetScale(float value, float duration) {
    if (!_imgSoap) return;
    engine::Tween::Kill(&_imgSoap->Transform());
    engine::Tween::Scale(&_imgSoap->Transform(), value, duration);
}

}  // namespace MorviTransform::Grey::SoapStep
