/*
 * Turns drag movements into a two-stage cover sequence. OnDragging picks the wound, Cover hides
 * the pieces and starts the animation, and its completion callback either brings the bandage back
 * or raises OnComplete. _first is the only state that separates the stages.
 */
#include "game/levels/White/Bandage.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/MorviAnimation.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviLevel::White {

ENGINE_REGISTER_COMPONENT(Bandage)

using Spine = SpineHelper::SpineHelper;

void Bandage::Fields(engine::FieldVisitor& v) {
    v.Field("_bandage1", _bandage1);
    v.Field("_bandage2", _bandage2);
    v.Field("OnInteract", OnInteract);
    v.Field("OnComplete", OnComplete);
    v.Method("SetStartPosition", &Bandage::SetStartPosition);
}

void Bandage::Awake() {
    _rectTransform = &Transform();
    _draggable = GetComponent<MorviTransform::BaseItem::UIDragAndDropItem>();
    if (_draggable) _draggable->OnDragging.Add(this, &Bandage::OnDragging);
}

void Bandage::SetStartPosition() {
    _startPosition = Transform().anchoredPosition();
}

void Bandage::OnDragging(engine::Vector2) {
    if (ItemHelper::IsOverlapping(_rectTransform.Get(), _bandage1.Get(), true))
        Cover(_bandage1.Get(), true);
    else if (ItemHelper::IsOverlapping(_rectTransform.Get(), _bandage2.Get(), true))
        Cover(_bandage2.Get(), false);
}

void Bandage::Cover(engine::RectTransform* wound, bool isWound1) {
    if (_draggable) {
        // The drag is ended by a made-up pointer-up before the node hides, so the item is not left
        // held while invisible.
        engine::PointerEventData none;
        _draggable->OnPointerUp(none);
    }
    GetNode().SetActive(false);
    wound->GetNode().SetActive(false);
    OnInteract.Invoke();
    // Both names depend on the wound and on _first. Wound 2 covered first gives "badage3" and
    // "idle7"; wound 1 then gives "badage4" and "idle8".
    const char* name = isWound1 ? (_first ? "badage1" : "badage4") : (_first ? "badage3" : "badage2");
    const char* idle = isWound1 ? (_first ? "idle6" : "idle8") : (_first ? "idle7" : "idle8");
    engine::TrackEntry entry = Spine::SetAnimation(MorviAnimation::Character.Get(), name, false);
    Spine::OnComplete(
        entry,
        [this, idle] {
            Spine::SetAnimation(MorviAnimation::Character.Get(), idle, true);
            if (_first) {
                // Cleared only after the animation, since the names above were chosen with the old
                // value.
                _first = false;
                GetNode().SetActive(true);
            } else {
                OnComplete.Invoke();
            }
        },
        this);
}

}  // namespace MorviLevel::White
