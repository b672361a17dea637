/*
 * Polls the pointer and turns contact with listed rectangles into active-state changes and an
 * event, leaving the geometry to ItemHelper::IsOverlapping.
 */
#include "game/core/drag/InteractableCustom.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/core/drag/ItemHelper.h"

ENGINE_REGISTER_COMPONENT(InteractableCustom)

void InteractableCustom::Fields(engine::FieldVisitor& v) {
    v.Field("_disableObjectInteract", _disableObjectInteract, true);
    v.Field("_autoDisable", _autoDisable, true);
    v.Field("_rectTransform", _rectTransform);
    v.Field("_interactRects", _interactRects);
    v.Field("OnInteract", OnInteract);
}

void InteractableCustom::Update() {
    if (!engine::Input::GetMouseButton(0) && engine::Input::touchCount() == 0) return;
    for (const auto& rect : _interactRects) {
        // A null entry or a null _rectTransform gives false, so rect can be dereferenced below.
        if (!ItemHelper::IsOverlapping(_rectTransform.Get(), rect.Get(), true)) continue;
        GetNode().SetActive(!_autoDisable);
        rect->GetNode().SetActive(!_disableObjectInteract);
        OnInteract.Invoke();
    }
}
