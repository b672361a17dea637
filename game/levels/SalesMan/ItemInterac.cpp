/*
 * Lets a dragged item act on the targets it touches. While the pointer is held, Update tests the
 * item's rectangle against each target; a hit sets the active state of both, invokes OnInteract
 * and then calls OnInteractable. Sound and vibration come separately, from the animation's "sound"
 * event.
 */
#include "game/levels/SalesMan/ItemInterac.h"

#include "engine/core/Node.h"
#include "game/core/companion/AnimationChain.h"
#include "game/core/companion/TriggerTool.h"
#include "game/core/drag/ItemHelper.h"

void ItemInterac::Fields(engine::FieldVisitor& v) {
    v.Field("OnInteract", OnInteract);
    v.Field("_character", _character);
    v.Field("_isDisableItem", _isDisableItem, false);
    v.Field("_isDisableInteractable", _isDisableInteractable, false);
    v.Field("_rectTransform", _rectTransform);
    v.Field("_interactRects", _interactRects);
    v.Field("_soundKey", _soundKey);
}

void ItemInterac::Awake() {
    // Falls back to the item's own transform, so Update has a rectangle to test when none was
    // assigned.
    if (!_rectTransform) _rectTransform = &Transform();
}

void ItemInterac::CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const {
    if (_isDisableItem && _isDisableInteractable && !_interactRects.empty())
        problems.emplace_back("_isDisableInteractable",
                              "the item and its target both stay active at a hit, so the hit repeats on "
                              "every held frame: set _isDisableItem or _isDisableInteractable to false");
}

void ItemInterac::Update() {
    if (!TriggerTool::PointerHeld() || !CanInteract()) return;
    // The loop does not stop at a hit: an item overlapping two targets in one frame handles both
    // and invokes OnInteract twice.
    for (auto& target : _interactRects) {
        if (!ItemHelper::IsOverlapping(_rectTransform.Get(), target.Get(), true)) continue;
        // The flag is passed on as the active state, so false switches the item off and true keeps
        // it on; the target's flag works the same way.
        GetNode().SetActive(_isDisableItem);
        target->GetNode().SetActive(_isDisableInteractable);
        OnInteract.Invoke();
        OnInteractable();
    }
}

void ItemInterac::OnEvent(engine::TrackEntry, const engine::EventData& e) {
    if (e.name != "sound") return;
    if (_soundKey) _soundKey->Play();
    Companion::Vibrate(kVibration);
}
