/*
 * Publishes ScaleEye by name beside its duration field; the method only starts a tween on the
 * object's own transform and returns at once.
 */
#include "game/levels/Navi/BlackEye.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::Navi::StrawStep {

ENGINE_REGISTER_COMPONENT(BlackEye)

void BlackEye::Fields(engine::FieldVisitor& v) {
    v.Field("_eyeScaleTime", _eyeScaleTime, 2.0f);
    v.Method("ScaleEye", &BlackEye::ScaleEye);
}

void BlackEye::ScaleEye() {
    engine::Tween::Scale(&Transform(), 0.0f, _eyeScaleTime);
}

}  // namespace MorviTransform::Navi::StrawStep
