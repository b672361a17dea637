/*
 * Hands out places from a list that shrinks as they are taken. GetPos only looks at the front, so
 * a caller claims a place by passing it to RemovePos too.
 */
#include "game/levels/BrrBrrPatapim/LeafHolder.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::BrrBrrPatapim::WateringCanStep {

ENGINE_REGISTER_COMPONENT(LeafHolder)

void LeafHolder::Fields(engine::FieldVisitor& v) {
    v.Field("_rectDetect", _rectDetect);
    v.Field("_leafPosList", _leafPosList);
}

engine::RectTransform* LeafHolder::GetPos() const {
    return _leafPosList.empty() ? nullptr : _leafPosList.front().Get();
}

void LeafHolder::RemovePos(const engine::RectTransform* place) {
    auto it = std::find_if(_leafPosList.begin(), _leafPosList.end(),
                           [place](const engine::Ref<engine::RectTransform>& p) { return p.Get() == place; });
    // An unknown place changes nothing; removing A from A, B, C leaves B next.
    if (it != _leafPosList.end()) _leafPosList.erase(it);
}

}  // namespace MorviTransform::BrrBrrPatapim::WateringCanStep
