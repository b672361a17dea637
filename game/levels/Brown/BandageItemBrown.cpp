/*
 * Plays one bandage cover and then decides whether the step is over. The constructor fills a table
 * of animations, CheckPlayAniBandage picks a row from it, and the end of that animation starts
 * AfterBandage, which counts the cover and waits before finishing or offering the bandage again.
 */
#include "game/levels/Brown/BandageItemBrown.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform::Brown {

ENGINE_REGISTER_COMPONENT(BandageItemBrown)

using Spine = SpineHelper::SpineHelper;

BandageItemBrown::BandageItemBrown() {
    // [wound: 0 top, 1 bottom][other wound already covered]
    _table.rows[0][0] = {"bandage3", "idle8"};
    _table.rows[0][1] = {"bandage2", "idle9"};
    _table.rows[1][0] = {"bandage", "idle7"};
    _table.rows[1][1] = {"bandage4", "idle9"};
}

void BandageItemBrown::Fields(engine::FieldVisitor& v) {
    BandageItem::Fields(v);
    v.Field("_soundBandage", _soundBandage);
    v.Method("Init", &BandageItemBrown::Init);
}

void BandageItemBrown::Init() {
    BandageItem::Init();
    // Runs after the base call, so the home set here is the last one written by Init.
    if (_rectItem) {
        const engine::Vector2 anchored = _rectItem->anchoredPosition();
        SetInitBandagePosition({anchored.x, anchored.y, 0});
    }
}

void BandageItemBrown::OnDisable() {
    Unsubscribe();
}

void BandageItemBrown::CheckPlayAniBandage(bool isTop) {
    if (_soundBandage) _soundBandage->Play();
    (isTop ? WoundTop : WoundBottom).Invoke();
    // The first index is the wound being covered, the second asks about the opposite one: bottom
    // with top already covered reads rows[1][1].
    const Row& row = _table.rows[isTop ? 0 : 1][IsWoundCovered(!isTop) ? 1 : 0];
    engine::TrackEntry entry = Spine::SetAnimation(_characterHat.Get(), row.animation, false);
    // Both callbacks hang on the entry of the bandage animation, not on the idle queued after it.
    Spine::OnSoundEvent(
        entry,
        [this] {
            if (_soundBandage) _soundBandage->Play();
        },
        this);
    Spine::OnComplete(
        entry, [this] { engine::StartTask(this, AfterBandage()); }, this);
    Spine::AddAnimation(_characterHat.Get(), row.idle, true);
}

engine::Task BandageItemBrown::AfterBandage() {
    // Kept in a local before the wait, so the decision below uses the number reached by this
    // cover.
    const int count = AddBandage();
    Companion::Vibrate(kVibration);
    co_await FrameWaitHelpers::Wait(this, kNextWoundDelay);
    if (count >= 2) {
        OnDoneStep.Invoke();
        co_return;
    }
    if (!_rectItem) co_return;
    if (auto* group = _rectItem->GetNode().GetComponent<engine::CanvasGroup>())
        group->SetBlocksRaycasts(true);
    _rectItem->GetNode().SetActive(true);
}

}  // namespace MorviTransform::Brown
