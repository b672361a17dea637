/*
 * Lets one bandage cover two wounds in turn. Init must run first, because it subscribes to the
 * drag events that open and close the overlap test through _isCollisionWound. FixedUpdate looks
 * for a wound only while that flag is set; a hit plays the matching table row and starts
 * CheckDoneStep, which either ends the step or gives the bandage back.
 */
#include "game/core/companion/BandageItem.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/core/drag/ItemHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(BandageItem)

using Spine = SpineHelper::SpineHelper;

void BandageItem::DeclarePlays(SkeletonPlays& plays) const {
    for (const auto& wound : _table.rows)
        for (const Row& row : wound) plays.Animation(row.animation).Animation(row.idle);
}

void BandageItem::Fields(engine::FieldVisitor& v) {
    v.Field("OnDoneStep", OnDoneStep);
    v.Field("WoundTop", WoundTop);
    v.Field("WoundBottom", WoundBottom);
    v.Field("_soundController", _soundController);
    v.Field("_characterHat", _characterHat);
    v.Field("_bandageItem", _bandageItem);
    v.Field("_rectItem", _rectItem);
    v.Field("_wound1", _wound1);
    v.Field("_wound2", _wound2);
}

void BandageItem::Init() {
    // A repeated Init takes the current position as the new home but does not subscribe twice.
    if (_rectItem) _initBandagePosition = _rectItem->localPosition();
    if (!_bandageItem || _subscribed) return;
    _subscribed = true;
    _bandageItem->OnPickup.Add(this, &BandageItem::OnPickup);
    _bandageItem->OnDrop.Add(this, &BandageItem::OnDrop);
}

void BandageItem::Unsubscribe() {
    // The flag makes a second call harmless, so a derived class can leave early and OnDestroy can
    // still call this.
    if (!_subscribed || !_bandageItem) return;
    _subscribed = false;
    _bandageItem->OnPickup.Remove(this, &BandageItem::OnPickup);
    _bandageItem->OnDrop.Remove(this, &BandageItem::OnDrop);
}

void BandageItem::OnDestroy() {
    Unsubscribe();
}

void BandageItem::FixedUpdate() {
    if (!_isCollisionWound) return;
    // When both wounds overlap, the top one wins and the bottom one needs another pick-up.
    if (TryWound(_wound1, _isColliderTop, _topFirst, true)) return;
    TryWound(_wound2, _isColliderBottom, _bottomFirst, false);
}

bool BandageItem::TryWound(engine::Ref<engine::RectTransform>& wound, bool& acted, bool& first, bool isTop) {
    if (acted || !_isCollisionWound || !ItemHelper::IsOverlapping(_rectItem.Get(), wound.Get(), true))
        return false;
    wound->GetNode().SetActive(false);
    acted = true;
    first = true;
    // Hidden while held, the bandage loses its press: no drop comes, so clear the hold here.
    _isCollisionWound = false;
    _rectItem->GetNode().SetActive(false);
    _rectItem->SetLocalPosition(_initBandagePosition);
    CheckPlayAniBandage(isTop);
    return true;
}

void BandageItem::CheckPlayAniBandage(bool isTop) {
    (isTop ? WoundTop : WoundBottom).Invoke();
    // The other wound's flag picks the column. Bottom first reads rows[1][0], "bandage3" then
    // "idle11"; the top wound after it reads rows[0][1], "bandage4" then "idle8".
    const bool otherCovered = isTop ? _bottomFirst : _topFirst;
    const Row& row = _table.rows[isTop ? 0 : 1][otherCovered ? 1 : 0];
    Spine::SetAnimation(_characterHat.Get(), row.animation, false);
    Spine::AddAnimation(_characterHat.Get(), row.idle, true);
    engine::StartTask(this, CheckDoneStep());
}

engine::Task BandageItem::CheckDoneStep() {
    ++_countBandage;
    if (_soundController) _soundController->Play("Bandage", false);
    Companion::Vibrate(kVibration);
    co_await FrameWaitHelpers::Wait(this, kNextWoundDelay);
    // The first wound makes the count 1 and the bandage returns; the second makes it 2, which
    // raises OnDoneStep and leaves the bandage hidden.
    if (_countBandage > 1) {
        OnDoneStep.Invoke();
        co_return;
    }
    if (!_rectItem) co_return;
    if (auto* group = _rectItem->GetNode().GetComponent<engine::CanvasGroup>())
        group->SetBlocksRaycasts(true);
    _rectItem->GetNode().SetActive(true);
}
