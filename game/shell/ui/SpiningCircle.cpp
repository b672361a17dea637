/*
 * Starts an endless relative spin on enable and kills it on disable, using the rectangle cached in
 * Awake.
 */
#include "game/shell/ui/SpiningCircle.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(SpiningCircle)

void SpiningCircle::Awake() {
    _rectTransform = &Transform();
}

void SpiningCircle::OnEnable() {
    engine::RectTransform* rt = _rectTransform.Get();
    if (!rt) return;
    // Starts each spin from the same angle, since the relative turns add to the current rotation.
    rt->SetLocalEulerAngles({0, 0, 0});
    engine::Tween::LocalRotate(rt, {0, 0, 180}, 2.0f, engine::RotateMode::FastBeyond360)
        .SetRelative(true)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

void SpiningCircle::OnDisable() {
    engine::Tween::Kill(_rectTransform);
}
