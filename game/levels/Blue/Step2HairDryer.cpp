/*
 * Drives a step from two signals of the scratch tool, its progress and its completion. Progress
 * switches the idle animation partway through, and completion starts a timed slide followed by a
 * closing animation. Two flags keep each reaction to one run, and the completion flag also
 * silences later progress. The animation callbacks hang on the entry returned when an animation is
 * set, so every new loop gets its listener again.
 */
#include "game/levels/Blue/Step2HairDryer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform::Blue {

ENGINE_REGISTER_COMPONENT(Step2HairDryer)

using Spine = SpineHelper::SpineHelper;

void Step2HairDryer::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_characterBlue", _characterBlue);
    v.Field("_groupStep2", _groupStep2);
    v.Field("_uiDragAndDropItem", _uiDragAndDropItem);
    v.Field("_initPosition", _initPosition);
    v.Field("_movePosition", _movePosition);
    v.Field("_dropWaterSound", _dropWaterSound);
    v.Field("_dragWithScratchableCustom", _dragWithScratchableCustom);
}

void Step2HairDryer::Start() {
    if (_uiDragAndDropItem && _initPosition)
        _uiDragAndDropItem->SetInitPosition(_initPosition->anchoredPosition());
    if (_dragWithScratchableCustom) {
        _dragWithScratchableCustom->OnScratchComplete.AddListener(this, &Step2HairDryer::OnScratchComplete);
        _dragWithScratchableCustom->OnProccessing.Add(this, &Step2HairDryer::OnProccessing);
    }
}

void Step2HairDryer::Play() {
    if (_groupStep2) _groupStep2->SetActive(true);
    if (_characterContainer) {
        // Kill comes before the new tween on the same target, so an earlier zoom cannot go on
        // writing the scale.
        engine::Tween::Kill(_characterContainer.Get());
        engine::Tween::Scale(_characterContainer, kPlayScale, kZoomDuration).SetEase(engine::Ease::Linear);
    }
    if (_characterBlue && _movePosition) {
        // The base zoom-in's rise is replaced, so the character ends at the step's place.
        engine::RectTransform& rt = _characterBlue->Transform();
        engine::Tween::Kill(&rt);
        engine::Tween::AnchorPos(rt, _movePosition->anchoredPosition(), kZoomDuration)
            .SetEase(engine::Ease::Linear);
    }
}

// Used for both the switch during rubbing and the loop after "water_end", since each call sets a
// fresh entry that needs its own sound listener.
void Step2HairDryer::LoopIdleWithDrops() {
    engine::TrackEntry entry = Spine::SetAnimation(_characterBlue.Get(), "idle1", true);
    Spine::OnSoundEvent(
        entry,
        [this] {
            if (_dropWaterSound) _dropWaterSound->Play("WaterDrop", false);
        },
        this);
}

void Step2HairDryer::OnProccessing(float progress) {
    // The comparison is strict: 0.6 keeps the old idle, 0.61 switches it.
    if (_isPlayAnimation || _isComplete || progress <= kIdleSwitch) return;
    _isPlayAnimation = true;
    LoopIdleWithDrops();
}

void Step2HairDryer::OnScratchComplete() {
    if (_isComplete) return;
    // Raised before the task starts, so progress arriving during the slide cannot replace the
    // closing animation with "idle1".
    _isComplete = true;
    engine::StartTask(this, CompleteRoutine());
}

engine::Task Step2HairDryer::CompleteRoutine() {
    if (_characterBlue) {
        engine::RectTransform& rt = _characterBlue->Transform();
        // The move begun in Play may still be running and would compete for x, so it is stopped
        // first; y then stays where it was.
        engine::Tween::Kill(&rt);
        engine::Tween::AnchorPosX(rt, 0, kBackDuration);
    }
    // The wait equals the slide's duration, so "water_end" starts with the character back at x 0.
    co_await FrameWaitHelpers::Wait(this, kBackDuration);
    engine::TrackEntry entry = Spine::SetAnimation(_characterBlue.Get(), "water_end", false);
    Spine::OnComplete(
        entry,
        [this] {
            // The idle is set before CompleteStep, so the loop is already in place when the step
            // reports its end.
            LoopIdleWithDrops();
            CompleteStep();
        },
        this);
}

}  // namespace MorviTransform::Blue
