#pragma once
// FootBack: one loose part the PC level's hose takes away. On every drag movement of the hose
// head, when the part's own rectangle overlaps the nozzle (both active) and it was not taken yet,
// it is taken: OnInteract is raised (the hose counts it) and it shrinks to 0 in 0.2 s, toward the
// pivot the hose has been drawing toward the nozzle. A part is taken once.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/UIDragAndDropItem.h"

class FootBack : public engine::Component {
    ENGINE_COMPONENT(FootBack, "FootBack")
public:
    static constexpr float kShrinkDuration = 0.2f;

    engine::EventList<> OnInteract;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    void OnDragItem(engine::Vector2 position);
    bool IsInterac() const { return _isInterac; }

private:
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _vacuumItem;
    engine::Ref<engine::RectTransform> _vacuumTransform;
    engine::Ref<engine::RectTransform> _reactTransform;
    bool _isInterac = false;
};
