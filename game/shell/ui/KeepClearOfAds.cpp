/*
 * Each LateUpdate first settles the hold on the collapsible rectangle, then works out the node's
 * unlifted place, asks LiftFor how far to raise it and writes the position. _lift and _written
 * carry the last result to the next frame, which is how the component tells its own move from
 * someone else's.
 */
#include "game/shell/ui/KeepClearOfAds.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/ads/mrec/MRECCollapManager.h"

ENGINE_REGISTER_COMPONENT(KeepClearOfAds)

void KeepClearOfAds::Fields(engine::FieldVisitor& v) {
    v.Field("moveClear", moveClear, true);
    v.Field("holdCollapsible", holdCollapsible, false);
    v.Field("margin", margin, 20.0f);
}

// LateUpdate can't release the hold once disabled, so it is done here. _lift and _written stay, so
// a node that is still raised is recognised when enabled again.
void KeepClearOfAds::OnDisable() {
    _holding = false;
    MRECCollapManager::Release(this);
}

void KeepClearOfAds::OnDestroy() {
    _holding = false;
    MRECCollapManager::Release(this);
}

float KeepClearOfAds::LiftFor(const engine::Rect& place, const engine::Rect& box, float margin) {
    if (box.width <= 0 || box.height <= 0) return 0;
    const bool overlaps = place.xMin() < box.xMax() && place.xMax() > box.xMin() &&
                          place.yMin() < box.yMax() && place.yMax() > box.yMin();
    if (!overlaps) return 0;
    // For a box top at 350, a margin of 20 and a place from 300 to 500, the lift is 350 + 20 - 300
    // = 70, less if the screen's top is nearer.
    const float wanted = box.yMax() + margin - place.yMin();
    const float room = engine::Canvas::kHeight - place.yMax();
    return std::clamp(wanted, 0.0f, std::max(0.0f, room));
}

void KeepClearOfAds::LateUpdate() {
    const bool asks = holdCollapsible && engine::CanvasGroup::CombinedAlpha(GetNode()) > 0;
    // Calls the manager only when the answer changes, not every frame.
    if (asks != _holding) {
        _holding = asks;
        if (asks)
            MRECCollapManager::HoldWhile(this);
        else
            MRECCollapManager::Release(this);
    }
    if (!moveClear) return;
    engine::RectTransform& rt = Transform();
    const engine::Vector2 now = rt.anchoredPosition();
    // Someone else moved the node since (a tween, the screen's own code): that is its place.
    const bool movedByOthers = !_hasWritten || now.x != _written.x || now.y != _written.y;
    const engine::Vector2 place = movedByOthers ? now : engine::Vector2{now.x, now.y - _lift};
    if (movedByOthers) _lift = 0;
    AdsManager* ads = AdsManager::instance.Get();
    const engine::Rect box = ads ? ads->MRECBox() : engine::Rect{};
    engine::Rect at = rt.WorldBounds();
    at.y -= _lift;  // where the place is in the world
    const float lift = LiftFor(at, box, margin);
    if (lift == _lift && !movedByOthers) return;
    _lift = lift;
    _written = {place.x, place.y + lift};
    _hasWritten = true;
    rt.SetAnchoredPosition(_written);
}
