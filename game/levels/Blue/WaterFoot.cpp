/*
 * Scales its own object from the progress reports of a rubbing tool, which Start subscribes to.
 */
#include "game/levels/Blue/WaterFoot.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(WaterFoot)

void WaterFoot::Fields(engine::FieldVisitor& v) {
    v.Field("_scratchableCustom", _scratchableCustom);
    v.Method("OnDoneHairDryer", &WaterFoot::OnDoneHairDryer);
}

void WaterFoot::Start() {
    if (_scratchableCustom) _scratchableCustom->OnProccessing.Add(this, &WaterFoot::OnProgress);
}

void WaterFoot::OnProgress(float progress) {
    // Negative progress counts as 0: 0.2 gives 0.6, 0.5 is capped at 1.
    const float s = std::min(kGrowth * std::max(progress, 0.0f), 1.0f);
    Transform().SetLocalScale({s, s, s});
}
