/*
 * Fades an image in with rubbing progress, then hands over to another node. Start subscribes only
 * to progress, so OnDoneHairDryer relies on a call from outside, by the name registered in Fields.
 */
#include "game/levels/Blue/WaterHair.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Blue {

ENGINE_REGISTER_COMPONENT(WaterHair)

void WaterHair::Fields(engine::FieldVisitor& v) {
    v.Field("_scratchWater", _scratchWater);
    v.Field("_waterHairImg", _waterHairImg);
    v.Field("_scratchableCustom", _scratchableCustom);
    v.Method("OnDoneHairDryer", &WaterHair::OnDoneHairDryer);
}

void WaterHair::Start() {
    if (_scratchableCustom) _scratchableCustom->OnProccessing.Add(this, &WaterHair::OnProgress);
}

void WaterHair::SetAlpha(float alpha) {
    if (!_waterHairImg) return;
    engine::Color c = _waterHairImg->color();
    c.a = std::clamp(alpha, 0.0f, 1.0f);
    _waterHairImg->SetColor(c);
}

void WaterHair::OnProgress(float progress) {
    SetAlpha(progress);
}

void WaterHair::OnDoneHairDryer() {
    // The card is switched on in the same call that hides this node, so the two swap together.
    if (_scratchWater) _scratchWater->SetActive(true);
    SetAlpha(1);
    GetNode().SetActive(false);
}

}  // namespace MorviTransform::Blue
