#pragma once
// InteractableCustom: a touch trigger. Every frame while the primary pointer is pressed, each
// rectangle of _interactRects (in order) that its own rectangle overlaps (both active, strict
// overlap) sets its own object's active state to !_autoDisable and that rectangle's to
// !_disableObjectInteract, then raises OnInteract; the rest of the array is still tested in the
// same frame. With the defaults the first hit hides both, so nothing else can hit; with both
// switches off OnInteract is raised on every frame of contact. Nothing happens untouched.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"

class InteractableCustom : public engine::Component {
    ENGINE_COMPONENT(InteractableCustom, "InteractableCustom")
public:
    engine::EventList<> OnInteract;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;

private:
    bool _disableObjectInteract = true;
    bool _autoDisable = true;
    engine::Ref<engine::RectTransform> _rectTransform;
    std::vector<engine::Ref<engine::RectTransform>> _interactRects;
};
