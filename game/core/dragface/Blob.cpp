/*
 * Shows or hides a blob by tweening its picture's scale.
 */
#include "game/core/dragface/Blob.h"

#include "engine/tween/Tween.h"

namespace MorviTransform {

void Blob::Fields(engine::FieldVisitor& v) {
    v.Field("_imgSoap", _imgSoap);
}

void Blob::SetScale(float value, float duration) {
    if (!_imgSoap) return;
    // Ends a tween still running on the picture, so two never compete.
    engine::Tween::Kill(&_imgSoap->Transform());
    engine::Tween::Scale(&_imgSoap->Transform(), value, duration);
}

}  // namespace MorviTransform
