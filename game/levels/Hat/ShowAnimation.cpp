/*
 * Grows a prop from zero scale to full size when it is enabled, then may show a drag hint from the
 * tween's completion.
 */
#include "game/levels/Hat/ShowAnimation.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(ShowAnimation)

void ShowAnimation::Fields(engine::FieldVisitor& v) {
    v.Field("_isPlayTutorial", _isPlayTutorial);
    v.Field("_tutorial", _tutorial);
}

void ShowAnimation::Awake() {
    _rectTransform = &Transform();
    _rectTransform->SetLocalScale({0, 0, 0});
}

void ShowAnimation::OnEnable() {
    engine::StartTask(this, PopIn());
}

engine::Task ShowAnimation::PopIn() {
    co_await engine::NextFrame(this);
    if (!_rectTransform) co_return;
    // Ends a pop left from an earlier enable, so two tweens do not scale the same rectangle.
    engine::Tween::Kill(_rectTransform.Get());
    engine::Tween::Scale(_rectTransform, 1.0f, kPopDuration).OnComplete([this] {
        if (_isPlayTutorial && _tutorial) _tutorial->Show();
    });
}
