#pragma once
// TriggerTool: the drag tool that acts when it touches a target. Each frame while the primary
// pointer is held, the targets are tested in array order against the tool's own rectangle (strict
// overlap, both active); an overlapping target gets OnTargetHit. The default hit sets the tool's
// own object active = !_autoDisable and the target's = !_disableObjectInteract, then OnTrigger
// (default: OnInteract). With the defaults the tool is hidden at its first hit, so no later target
// matches, in that frame or later: it acts once.
//
// Picking the tool up tilts it to _pickAngle degrees over _pickDuration; dropping tilts it back to
// 0 over _dropDuration (the previous tilt killed each time). A tool hidden while held loses its
// press: it gets no drop, so nothing replaces the reaction its hit started.
//
// Members: MorviTransform.Clock.Key, Wrench, Syringe, MorviTransform.Black.Cross.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "game/core/drag/UIDragAndDropItem.h"

class TriggerTool : public engine::Component {
    ENGINE_COMPONENT(TriggerTool, "TriggerTool")
public:
    engine::EventList<> OnInteract;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Whether the primary pointer (or a touch) is held this frame.
    static bool PointerHeld();

    // The tilt on pick-up and drop (a derived tool may hear other lists of its item).
    virtual void OnPickItem();
    virtual void OnDropItem();

protected:
    virtual void OnTargetHit(int index);
    virtual void OnTrigger(int index);
    void Tilt(float angle, float duration);

    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _dragItem;  // found on the object when unset
    engine::Ref<engine::RectTransform> _rectTransform;                   // own rectangle when unset
    std::vector<engine::Ref<engine::RectTransform>> _interactRects;
    bool _disableObjectInteract = true;
    bool _autoDisable = true;
    float _pickAngle = -30;
    float _pickDuration = 0.15f;
    float _dropDuration = 0.15f;
    engine::TweenHandle _tweenRotation;
};
