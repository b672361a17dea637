#pragma once
// WaterFoot: the puddle under the Blue character's feet while the hair dryer melts the ice. Its
// object scales uniformly to min(3 p, 1) with the dryer's mean progress p, so it is full size at
// a third of the melting. OnDoneHairDryer is there for the template and does nothing.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "game/core/drag/DragWithScratchableCustom.h"

class WaterFoot : public engine::Component {
    ENGINE_COMPONENT(WaterFoot, "WaterFoot")
public:
    static constexpr float kGrowth = 3.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnProgress(float progress);
    void OnDoneHairDryer() {}

private:
    engine::Ref<DragWithScratchableCustom> _scratchableCustom;
};
