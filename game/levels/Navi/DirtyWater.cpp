/*
 * Grows the dirty water by tweening its transform and clears it with a single fade of its image.
 * Without a model both calls return early, and ScaleWater then drops its callback unrun.
 */
#include "game/levels/Navi/DirtyWater.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"

namespace MorviTransform::Navi::StrawStep {

ENGINE_REGISTER_COMPONENT(DirtyWater)

void DirtyWater::Fields(engine::FieldVisitor& v) {
    v.Field("_model", _model);
    v.Field("_scaleSpeed", _scaleSpeed, 0.2f);
    v.Field("_blurSpeed", _blurSpeed, 0.5f);
}

void DirtyWater::ScaleWater(float value, std::function<void()> onComplete) {
    if (!_model) return;
    engine::RectTransform* rt = &_model->Transform();
    // A call made while an earlier scale is still running replaces it, so two tweens never pull
    // the model to different sizes.
    engine::Tween::Kill(rt);
    engine::Tween::Scale(rt, value, _scaleSpeed).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void DirtyWater::BlurWater() {
    if (_isBlured || !_model) return;
    _isBlured = true;
    engine::Tween::Fade(_model.Get(), 0, _blurSpeed);
}

float DirtyWater::GetScale() const {
    return _model ? _model->Transform().localScale().x : 0.0f;
}

}  // namespace MorviTransform::Navi::StrawStep
