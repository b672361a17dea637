/*
 * Clamps an object's world position once per frame into a box read afresh from its holder's
 * corners.
 */
#include "game/core/drag/LimitMovementArea.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace RyxLimit {

ENGINE_REGISTER_COMPONENT(LimitMovementArea)

void LimitMovementArea::Fields(engine::FieldVisitor& v) {
    v.Field("_limitObjectHolder", _limitObjectHolder);
}

void LimitMovementArea::LateUpdate() {
    if (!_limitObjectHolder || !_limitObjectHolder->TfMin() || !_limitObjectHolder->TfMax()) return;
    engine::Vector3 lo = _limitObjectHolder->TfMin()->position();
    engine::Vector3 hi = _limitObjectHolder->TfMax()->position();
    engine::Vector3 p = Transform().position();
    // std::clamp needs low <= high, so each axis is sorted first; corners at x 300 and -100 give
    // -100 to 300.
    p.x = std::clamp(p.x, std::min(lo.x, hi.x), std::max(lo.x, hi.x));
    p.y = std::clamp(p.y, std::min(lo.y, hi.y), std::max(lo.y, hi.y));
    Transform().SetPosition(p);
}

}  // namespace RyxLimit
