#pragma once
// WireInteractable: the movable end of one of the PC level's wires. On every drag movement of the
// pliers, unless this wire is done: the wire's line is drawn over the others; when the end
// overlaps the pliers' tip (both active) OnInteracHeadPlires(_index) is raised, and the first
// such touch since the last wire was done hides _circleTutoral, plays _soundInterac and vibrates
// 50 ms; when the end overlaps its destination (both active) the touch flag is cleared, the wire
// is done, OnInteractable is raised, its line goes below the others and the phone vibrates 50 ms.
// Disabled, it hides its own object.
//
// _isPlaySoundInteracTable is shared by the wires of a level and cleared whenever a wire end
// wakes, so when a level's wires are first shown: a play left with a wire held does not silence
// the next play's first touch.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/shell/audio/MorviSound.h"

class WireInteractable : public engine::Component {
    ENGINE_COMPONENT(WireInteractable, "WireInteractable")
public:
    static constexpr int kVibration = 50;

    static bool _isPlaySoundInteracTable;

    engine::EventList<int> OnInteracHeadPlires;
    engine::EventList<> OnInteractable;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void OnDragItem(engine::Vector2 position);

    int Index() const { return _index; }
    bool IsInteractable() const { return _isInteractable; }

private:
    int _index = 0;
    engine::Ref<engine::Node> _circleTutoral;
    engine::Ref<engine::Node> _lineTransform;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _pliersItem;
    engine::Ref<engine::RectTransform> _headPliers;
    engine::Ref<engine::RectTransform> _interactable;
    engine::Ref<MorviSound> _soundInterac;
    engine::Ref<engine::RectTransform> _rectTransform;
    bool _isInteractable = false;
};
