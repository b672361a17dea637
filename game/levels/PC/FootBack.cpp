/*
 * Tests one loose part against the nozzle on each drag movement, and on the first overlap reports
 * it and shrinks it away.
 */
#include "game/levels/PC/FootBack.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/drag/ItemHelper.h"

ENGINE_REGISTER_COMPONENT(FootBack)

void FootBack::Fields(engine::FieldVisitor& v) {
    v.Field("OnInteract", OnInteract);
    v.Field("_vacuumItem", _vacuumItem);
    v.Field("_vacuumTransform", _vacuumTransform);
}

void FootBack::Start() {
    _reactTransform = &Transform();
    if (_vacuumItem) _vacuumItem->OnDragging.Add(this, &FootBack::OnDragItem);
}

void FootBack::OnDragItem(engine::Vector2) {
    if (_isInterac) return;
    if (!ItemHelper::IsOverlapping(_reactTransform.Get(), _vacuumTransform.Get(), true)) return;
    // Set before the event is raised, so a further drag movement during the 0.2 s shrink cannot
    // report the part twice.
    _isInterac = true;
    OnInteract.Invoke();
    engine::Tween::Scale(Transform(), 0.0f, kShrinkDuration);
}
