#pragma once
// MorviTransform::Blue::Interactable: an ice cube of the Blue level's last step. On every drag
// movement it walks a copy of its own point list in order: a point that is gone, or already taken
// by a cube of this level, leaves the list; the first other point the cube overlaps (both active)
// is taken: _morviSound plays, OnInteract is raised, the cube moves under the point at (0, 0) and
// stops dragging, and the point leaves the list and joins the taken points. A point taken by one
// cube is skipped by every other.
//
// The taken points are kept per level (by the level object's id, dropped once that level is
// gone) and by the points' object ids, never by addresses: a new play of the level starts with
// every point free, even when a new point object sits where an old one was.
//
// OnClickItem (template) draws the cube on top; OnDropItem glides it back to _initPosition in
// 0.2 s and then draws it below its siblings.

#include <map>
#include <set>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/maze/AsyncHandlerList.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Blue {

class Interactable : public engine::Component {
    ENGINE_COMPONENT(Interactable, "MorviTransform.Blue.Interactable")
public:
    static constexpr float kBackDuration = 0.2f;

    AsyncHandlerList OnInteract;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void OnClickItem();
    void OnDropItem();
    // One snap test (what every drag movement runs); true when the cube snapped.
    bool CheckPoints();

    bool IsSnapped() const { return _isSnapped; }
    // Whether the point is taken in this cube's level.
    bool IsPointUsed(const engine::RectTransform* point) const;
    // The taken points of every live level (a test hook; dead levels are left out).
    static std::size_t LiveLevelCount();
    static void ClearUsedPoints() { _usedPoints.clear(); }
    // How many taken points are stored, over every level still on record (no clean-up first).
    static std::size_t StoredPointCount();

private:
    void OnDragging(engine::Vector2 position);
    engine::ObjectId LevelId() const;
    std::set<engine::ObjectId>& UsedPoints() const;

    // Taken points per level: level object id -> point object ids.
    static std::map<engine::ObjectId, std::set<engine::ObjectId>> _usedPoints;

    std::vector<engine::Ref<engine::RectTransform>> _interactableRect;
    engine::Ref<MorviSound> _morviSound;
    engine::Ref<engine::RectTransform> _initPosition;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _draggable;
    engine::Ref<engine::RectTransform> _rectTransform;
    bool _isSnapped = false;
};

}  // namespace MorviTransform::Blue
