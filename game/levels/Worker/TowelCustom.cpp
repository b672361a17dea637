/*
 * Polls the towel's overlap with its target while the pointer is held and changes the character's
 * loop when the overlap begins or ends. The stored start time doubles as the state: negative means
 * not over the target.
 */
#include "game/levels/Worker/TowelCustom.h"

#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/TriggerTool.h"
#include "game/core/drag/ItemHelper.h"

ENGINE_REGISTER_COMPONENT(TowelCustom)

void TowelCustom::Fields(engine::FieldVisitor& v) {
    v.Field("_characterWoker", _characterWoker);
    v.Field("_rectTransform", _rectTransform);
    v.Field("_interactRects", _interactRects);
    v.Field("_towel", _towel);
    v.Method("SetAnimation", &TowelCustom::SetAnimation);
}

void TowelCustom::Start() {
    if (!_rectTransform) _rectTransform = &Transform();
    // The token check keeps a repeated Start from adding a second drop handler, and OnDestroy
    // needs the token to remove it.
    if (_towel && !_dropToken) _dropToken = _towel->OnDrop.Add([this] { OnDropItem(); }, this);
}

void TowelCustom::OnDestroy() {
    if (_towel && _dropToken) _towel->OnDrop.Remove(_dropToken);
    _dropToken = 0;
}

void TowelCustom::Update() {
    if (!TriggerTool::PointerHeld()) return;
    const bool over = ItemHelper::IsOverlapping(_rectTransform.Get(), _interactRects.Get(), true);
    // A start time of 0 is a time like any other: "over" is any stored time.
    if (over && _overlapStartTime < 0) {
        // Entering at 12.5 s stores 12.5; further frames over the target then match neither
        // branch, so "blood" is not restarted every frame.
        _overlapStartTime = engine::Time::time();
        SetAnimation("blood");
    } else if (!over && _overlapStartTime >= 0) {
        _overlapStartTime = -1;
        SetAnimation("idle8");
    }
}

void TowelCustom::OnDropItem() {
    SetAnimation("idle8");
}

void TowelCustom::SetAnimation(const std::string& animation) {
    SpineHelper::SpineHelper::SetAnimation(_characterWoker.Get(), animation, true);
}
