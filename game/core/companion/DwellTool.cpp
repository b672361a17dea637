/*
 * Detects a dragged tool being held over its target long enough, then plays a one-time success
 * chain that ends by raising CompleteStep. Update drives everything by feeding overlap results to
 * the dwell timer and switching the effect on or off at the edges, while pickup and drop handle
 * the sound and the away animation.
 */
#include "game/core/companion/DwellTool.h"

#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/core/companion/TriggerTool.h"
#include "game/core/drag/ItemHelper.h"

ENGINE_REGISTER_COMPONENT(DwellTool)

using Spine = SpineHelper::SpineHelper;

void DwellTool::Fields(engine::FieldVisitor& v) {
    v.Field("CompleteStep", CompleteStep);
    v.Field("_uiDragAndDropItem", _uiDragAndDropItem);
    v.Field("_character", _character);
    v.Field("_rectTransform", _rectTransform);
    v.Field("_interactRects", _interactRects);
    v.Field("_fxHeadLaser", _fxHeadLaser);
    v.Field("_soundLaser", _soundLaser);
    v.Field("_soundExplosion", _soundExplosion);
    v.Field("_dwellTime", _dwellTime, kDwellTime);
}

void DwellTool::DeclarePlays(SkeletonPlays& plays) const {
    plays.Animation(_onAnimation.name)
        .Animation(_awayAnimation.name)
        .Animation(_doneAnimation.name)
        .Animation(_afterAnimation.name);
}

void DwellTool::Awake() {
    if (!_rectTransform) _rectTransform = &Transform();
    if (!_uiDragAndDropItem) _uiDragAndDropItem = GetComponent<MorviTransform::BaseItem::UIDragAndDropItem>();
    // The timer was built with the default limit, before a template value could be loaded, so the
    // real limit is copied in here.
    _dwell.SetLimit(_dwellTime);
}

void DwellTool::Start() {
    if (!_uiDragAndDropItem) return;
    _uiDragAndDropItem->OnPickup.Add(this, &DwellTool::OnPickItem);
    _uiDragAndDropItem->OnDrop.Add(this, &DwellTool::OnDropItem);
}

void DwellTool::OnPickItem() {
    if (_soundLaser) _soundLaser->Play();
}

void DwellTool::OnDropItem() {
    if (_soundLaser) _soundLaser->Stop();
    Spine::SetAnimation(_character.Get(), _awayAnimation.name, true);
}

// The two flags are kept opposite. Both start false, so the first tested frame sets an animation
// whether the tool is on or off the target.
void DwellTool::SetEffect(bool on) {
    _isLaserOn = on;
    _isIdlePlaying = !on;
    if (_fxHeadLaser) _fxHeadLaser->SetActive(on);
    Spine::SetAnimation(_character.Get(), on ? _onAnimation.name : _awayAnimation.name, true);
}

void DwellTool::Update() {
    if (_isPlayAnimation || !TriggerTool::PointerHeld() || _interactRects.empty()) return;
    if (ItemHelper::IsOverlapping(_rectTransform.Get(), _interactRects[0].Get(), true)) {
        // With a limit of 2.0, a dwell begun at 10.0 succeeds on the first tested frame at or
        // after 12.0. Leaving at 11.5 and returning at 11.6 moves that to 13.6.
        if (_dwell.Over(engine::Time::time())) {
            OnPlayAnimation();
            return;
        }
        // Update runs every frame, so without this check the looped animation would be set again
        // each time.
        if (!_isLaserOn) SetEffect(true);
        return;
    }
    if (!_isIdlePlaying) SetEffect(false);
    _dwell.Away();
}

void DwellTool::OnPlayAnimation() {
    if (_isPlayAnimation) return;
    // Set before anything else so that neither Update nor a repeated call can start the success
    // twice.
    _isPlayAnimation = true;
    if (_soundLaser) _soundLaser->Stop();
    GetNode().SetActive(false);
    if (_soundExplosion) _soundExplosion->Play();
    Companion::Vibrate(kVibration);
    Companion::PlayChain(
        _character.Get(), {_doneAnimation.name}, _afterAnimation.name, [this] { CompleteStep.Invoke(); },
        this);
}
