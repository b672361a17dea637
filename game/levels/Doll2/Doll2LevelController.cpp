/*
 * Holds back the start of the level until a one-shot animation on the character skeleton has
 * finished. Awake attaches one listener to the skeleton's events, and StartLevel plays the
 * animation and leaves the base start to its completion callback. The two paths are independent:
 * the listener only switches sounds, while _isIntroDone lets the completion start the level once.
 */
#include "game/levels/Doll2/Doll2LevelController.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform::Doll2 {

ENGINE_REGISTER_COMPONENT(Doll2LevelController)

void Doll2LevelController::Fields(engine::FieldVisitor& v) {
    LevelController::Fields(v);
    v.Field("_clawSound", _clawSound);
    v.Field("_removeMaskSound", _removeMaskSound);
}

void Doll2LevelController::Awake() {
    LevelController::Awake();
    // A non-zero token means the listener is already attached, so a repeated Awake cannot add a
    // second one.
    if (_skeletonGraphic && !_eventHandler)
        _eventHandler = _skeletonGraphic->AnimationState().Event.Add(
            [this](engine::TrackEntry entry, const engine::EventData& e) { OnAnimationEvent(entry, e); },
            this);
}

void Doll2LevelController::OnDestroy() {
    RemoveEventHandler();
    LevelController::OnDestroy();
}

void Doll2LevelController::StartLevel(LevelConfig* levelConfig) {
    if (_clawSound) _clawSound->Play();
    if (!_skeletonGraphic) {
        // Nothing could end the intro: the level starts at once.
        _isIntroDone = true;
        LevelController::StartLevel(levelConfig);
        return;
    }
    engine::TrackEntry crane =
        SpineHelper::SpineHelper::SetAnimation(_skeletonGraphic.Get(), "crane1", false);
    SpineHelper::SpineHelper::OnComplete(
        crane,
        [self = engine::Ref<Doll2LevelController>(this), levelConfig] {
            // The flag is set before the base start, so a second completion does nothing; the
            // reference is tested because the component may be gone by then.
            if (!self || self->_isIntroDone) return;
            self->_isIntroDone = true;
            SpineHelper::SpineHelper::SetAnimation(self->_skeletonGraphic.Get(), "idle2", true);
            self->LevelController::StartLevel(levelConfig);
        },
        this);
}

void Doll2LevelController::OnAnimationEvent(engine::TrackEntry, const engine::EventData& e) {
    if (e.name != SpineHelper::SpineHelper::kSoundEvent) return;
    if (_clawSound) _clawSound->Stop();
    RemoveEventHandler();
    if (_removeMaskSound) _removeMaskSound->Play();
    engine::StartTask(this, ClawAgain());
}

engine::Task Doll2LevelController::ClawAgain() {
    co_await FrameWaitHelpers::Wait(this, kClawAgainDelay);
    if (_clawSound) _clawSound->Play();
}

void Doll2LevelController::RemoveEventHandler() {
    if (_skeletonGraphic && _eventHandler) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
    // Zeroed even when the skeleton is gone, so IsListeningToEvents turns false and a repeated
    // call removes nothing.
    _eventHandler = 0;
}

}  // namespace MorviTransform::Doll2
