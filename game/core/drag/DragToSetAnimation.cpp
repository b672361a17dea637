/*
 * Swaps the shared character's animation at pick-up and puts the former one back at drop. Awake
 * finds the drag item on the same object and subscribes to it; the two handlers communicate
 * through _lastAnimation.
 */
#include "game/core/drag/DragToSetAnimation.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/AnimationHelper.h"
#include "game/core/anim/MorviAnimation.h"

ENGINE_REGISTER_COMPONENT(DragToSetAnimation)

void DragToSetAnimation::Fields(engine::FieldVisitor& v) {
    v.Field("_animation", _animation);
    v.Field("_loop", _loop);
}

void DragToSetAnimation::Awake() {
    _draggable = GetNode().GetComponent<MorviTransform::BaseItem::DragItemCallbacks>();
    // The callback interface is not a component type, so the cast yields a Ref through which the
    // item's lifetime can be checked.
    _draggableComponent = dynamic_cast<engine::Component*>(_draggable);
    if (!_draggable) {
        engine::Log::Error("DragToSetAnimation: no drag item on " + Path());
        return;
    }
    _draggable->DropCallbacks().Add(this, &DragToSetAnimation::OnDrop);
    _draggable->PickupCallbacks().Add(this, &DragToSetAnimation::OnPickup);
}

void DragToSetAnimation::OnDestroy() {
    // If the item was destroyed first, the raw _draggable pointer dangles and must not be used.
    if (!_draggableComponent) return;
    _draggable->DropCallbacks().Remove(this, &DragToSetAnimation::OnDrop);
    _draggable->PickupCallbacks().Remove(this, &DragToSetAnimation::OnPickup);
}

void DragToSetAnimation::OnPickup() {
    // Must be read before SetAnimation, or the held animation would be saved as the one to
    // restore.
    _lastAnimation = MorviAnimation::GetCurrentAnimation();
    Parvik::AnimationHelper::SetAnimation(MorviAnimation::Character.Get(), _animation.name, _loop, nullptr);
}

void DragToSetAnimation::OnDrop() {
    if (_lastAnimation.first.empty()) return;
    Parvik::AnimationHelper::SetAnimation(MorviAnimation::Character.Get(), _lastAnimation.first,
                                          _lastAnimation.second, nullptr);
}
