/*
 * Snaps a dragged object onto the first free target it overlaps and records that target as taken
 * for the whole level. Drag movements lead to CheckPoints, which trims the object's own target
 * list and shares the taken ids with its siblings through one static map. A snap is final: it
 * blocks further dragging and turns off the glide back on drop.
 */
#include "game/levels/Blue/Interactable.h"

#include <algorithm>

#include "engine/base/StaticReset.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/drag/ItemHelper.h"
#include "game/core/steps/LevelController.h"

namespace MorviTransform::Blue {

ENGINE_REGISTER_COMPONENT(Interactable)

std::map<engine::ObjectId, std::set<engine::ObjectId>> Interactable::_usedPoints;
// The map is static and outlives every cube, so a static reset has to empty it explicitly.
static engine::StaticResetRegistrar resetInteractable([] { Interactable::ClearUsedPoints(); });

void Interactable::Fields(engine::FieldVisitor& v) {
    v.Field("_interactableRect", _interactableRect);
    v.Field("_morviSound", _morviSound);
    v.Field("_initPosition", _initPosition);
    v.Method("OnClickItem", &Interactable::OnClickItem);
    v.Method("OnDropItem", &Interactable::OnDropItem);
}

void Interactable::Awake() {
    _rectTransform = &Transform();
    _draggable = GetComponent<MorviTransform::BaseItem::UIDragAndDropItem>();
    if (_draggable) _draggable->OnDragging.Add(this, &Interactable::OnDragging);
}

engine::ObjectId Interactable::LevelId() const {
    // The level this cube belongs to: its level controller's object, else its top-most ancestor.
    if (auto* level = GetNode().GetComponentInParent<MorviTransform::LevelController>())
        return level->GetNode().Id();
    // Climbs until the parent is the scene root or there is none, so cubes under the same top node
    // share one id.
    const engine::Node* n = &GetNode();
    while (n->Parent() && !n->Parent()->IsSceneRoot()) n = n->Parent();
    return n->Id();
}

std::size_t Interactable::LiveLevelCount() {
    for (auto it = _usedPoints.begin(); it != _usedPoints.end();) {
        if (engine::ResolveObject(it->first))
            ++it;
        else
            it = _usedPoints.erase(it);
    }
    return _usedPoints.size();
}

std::size_t Interactable::StoredPointCount() {
    std::size_t n = 0;
    for (const auto& [level, points] : _usedPoints) n += points.size();
    return n;
}

std::set<engine::ObjectId>& Interactable::UsedPoints() const {
    // Entries of dead levels go first; the lookup below then creates an empty set for a level not
    // yet on record, so even a plain query adds an entry.
    LiveLevelCount();
    return _usedPoints[LevelId()];
}

bool Interactable::IsPointUsed(const engine::RectTransform* point) const {
    if (!point) return false;
    const std::set<engine::ObjectId>& used = UsedPoints();
    return used.count(point->GetNode().Id()) > 0;
}

void Interactable::OnDragging(engine::Vector2) {
    CheckPoints();
}

bool Interactable::CheckPoints() {
    if (_isSnapped) return false;
    // A std::map reference stays valid while other entries come and go, so this one can be held
    // across the event below.
    std::set<engine::ObjectId>& used = UsedPoints();
    // The loop walks a copy because the member list is erased from on the way; ref also points
    // into the copy, so the shifting inside std::remove cannot change the value being compared.
    const std::vector<engine::Ref<engine::RectTransform>> points = _interactableRect;
    for (const engine::Ref<engine::RectTransform>& ref : points) {
        engine::RectTransform* point = ref.Get();
        if (!point || used.count(point->GetNode().Id())) {
            _interactableRect.erase(std::remove(_interactableRect.begin(), _interactableRect.end(), ref),
                                    _interactableRect.end());
            continue;
        }
        if (!ItemHelper::IsOverlapping(_rectTransform.Get(), point, true)) continue;
        // Set before the event goes out, so a listener that calls CheckPoints again gets false at
        // once.
        _isSnapped = true;
        if (_morviSound) _morviSound->Play();
        OnInteract.Raise();
        GetNode().SetParent(&point->GetNode(), false);
        // The anchored position is relative to the parent, so it is zeroed after the move under
        // the point.
        Transform().SetAnchoredPosition({0, 0});
        if (_draggable) _draggable->SetDontCanDrag(true);
        _interactableRect.erase(std::remove(_interactableRect.begin(), _interactableRect.end(), ref),
                                _interactableRect.end());
        used.insert(point->GetNode().Id());
        return true;
    }
    return false;
}

void Interactable::OnClickItem() {
    GetNode().SetAsLastSibling();
}

void Interactable::OnDropItem() {
    if (_isSnapped || !_initPosition) return;
    // A glide still running from an earlier drop is stopped, so two tweens never pull the cube at
    // once.
    engine::Tween::Kill(&Transform());
    engine::Tween::AnchorPos(Transform(), _initPosition->anchoredPosition(), kBackDuration)
        .OnComplete([this] { GetNode().SetAsFirstSibling(); });
}

}  // namespace MorviTransform::Blue
