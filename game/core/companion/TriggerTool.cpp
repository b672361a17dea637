/*
 * Runs the touch test of a held tool and its tilt. Start subscribes to the drag item that Awake
 * looked up, so pick-up and drop drive the tilt, while Update polls the pointer on its own and
 * sends overlaps through OnTargetHit to OnTrigger and OnInteract. The two paths share no flag: the
 * hit test asks whether a pointer is held, not whether this tool was picked up.
 */
#include "game/core/companion/TriggerTool.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/core/drag/ItemHelper.h"

ENGINE_REGISTER_COMPONENT(TriggerTool)

void TriggerTool::Fields(engine::FieldVisitor& v) {
    v.Field("OnInteract", OnInteract);
    v.Field("_rectTransform", _rectTransform);
    v.Field("_interactRects", _interactRects);
    v.Field("_disableObjectInteract", _disableObjectInteract, true);
    v.Field("_autoDisable", _autoDisable, true);
}

void TriggerTool::Awake() {
    if (!_rectTransform) _rectTransform = &Transform();
    if (!_dragItem) _dragItem = GetComponent<MorviTransform::BaseItem::UIDragAndDropItem>();
}

void TriggerTool::Start() {
    if (!_dragItem) return;
    _dragItem->OnPickup.Add(this, &TriggerTool::OnPickItem);
    _dragItem->OnDrop.Add(this, &TriggerTool::OnDropItem);
}

bool TriggerTool::PointerHeld() {
    return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0;
}

void TriggerTool::Update() {
    if (!PointerHeld()) return;
    // The loop does not stop at a hit; it relies on the hidden tool failing the next overlap test.
    // With both disable flags false, a held overlap triggers again each frame.
    for (int i = 0; i < static_cast<int>(_interactRects.size()); ++i) {
        if (!ItemHelper::IsOverlapping(_rectTransform.Get(), _interactRects[i].Get(), true)) continue;
        OnTargetHit(i);
    }
}

void TriggerTool::OnTargetHit(int index) {
    // Both objects are switched before OnTrigger, so a listener sees the final state and may show
    // either one again.
    GetNode().SetActive(!_autoDisable);
    _interactRects[index]->GetNode().SetActive(!_disableObjectInteract);
    OnTrigger(index);
}

void TriggerTool::OnTrigger(int) {
    OnInteract.Invoke();
}

void TriggerTool::Tilt(float angle, float duration) {
    // Without the kill, a quick drop would leave two tweens turning the same object.
    _tweenRotation.Kill();
    _tweenRotation = engine::Tween::LocalRotateZ(Transform(), angle, duration);
}

void TriggerTool::OnPickItem() {
    Tilt(_pickAngle, _pickDuration);
}

void TriggerTool::OnDropItem() {
    Tilt(0, _dropDuration);
}
