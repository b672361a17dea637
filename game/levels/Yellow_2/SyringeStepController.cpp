/*
 * Alternates between two kinds of input for each record of _syringeInforList: dragging a syringe
 * to the injection point, then holding the prick object to run the injection. StartStep wires the
 * callbacks of both, while Play slides the tray in and subscribes to the skeleton. OnSyringeDrag
 * hands over from the tray to the prick object, and OnAnimationComplete hands back to the tray or
 * ends the step. The front record is the current injection throughout, and _isDoneAnimation tells
 * whether holding and releasing still control the animation.
 */
#include "game/levels/Yellow_2/SyringeStepController.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::Yellow_2::SyringeStep {

ENGINE_REGISTER_COMPONENT(SyringeStepController)

void SyringeStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_xylanhSound", _xylanhSound);
    v.Field("_syringeTray", _syringeTray);
    v.Field("_prickObject", _prickObject);
    v.Field("_syringeInforList", _syringeInforList);
}

void SyringeStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    for (const SyringeInfor& shot : _syringeInforList)
        plays.Animation(shot.PrickAnimationName).Animation(shot.IdleAnimationName);
    // Keep the event name identical to the one OnEventTrigger compares.
    plays.Animations({kPrickIdle}).Events({"syringe_end"});
}

void SyringeStepController::StartStep() {
    DragInterfaceStep::StartStep();
    if (_syringeTray)
        _syringeTray->AddActionToSyringe([this](Syringe& syringe) { SubcribeSyringeEvent(syringe); });
    SubcribePrick();
}

void SyringeStepController::SubcribeSyringeEvent(Syringe& syringe) {
    engine::Ref<Syringe> ref(&syringe);
    // The callbacks hold a Ref to the syringe instead of the plain reference, and it is tested
    // before each use.
    syringe.SetCallbackWithAction([this] { HideHand(); }, [this, ref] { OnSyringeDrag(ref); },
                                  [ref] {
                                      if (ref) ref->ResetPosition(true, nullptr);
                                  });
}

void SyringeStepController::SubcribePrick() {
    if (_prickObject)
        _prickObject->SetCallbackWithAction([this] { OnPrickBegin(); }, nullptr, [this] { OnPrickEnd(); });
}

void SyringeStepController::Play() {
    if (_syringeTray) {
        // Dragging stays off until the slide ends, so no syringe can be pulled away while the tray
        // is still moving.
        _syringeTray->AddActionToSyringe([](Syringe& syringe) { syringe.SetActiveDrag(false); });
        _syringeTray->GetNode().SetActive(true);
        SlideIn(&_syringeTray->Transform(), [this] {
            if (_syringeTray)
                _syringeTray->AddActionToSyringe([](Syringe& syringe) {
                    syringe.SetActiveDrag(true);
                    // Recorded only now, with the tray at rest; taken before the slide, the start
                    // position would be the off-place one.
                    syringe.SetInitPosition();
                });
            if (_prickObject) _prickObject->SetInitPosition();
            if (!_syringeInforList.empty() && _syringeInforList.front().GOCircle)
                _syringeInforList.front().GOCircle->SetActive(true);
            SetupHand();
        });
    }
    if (!_skeletonGraphic) return;
    if (!_eventHandler)
        _eventHandler = _skeletonGraphic->AnimationState().Event.Add(
            [this](engine::TrackEntry entry, const engine::EventData& e) { OnEventTrigger(entry, e); }, this);
    if (!_completeHandler)
        _completeHandler = _skeletonGraphic->AnimationState().Complete.Add(
            [this](engine::TrackEntry entry) { OnAnimationComplete(entry); }, this);
}

void SyringeStepController::OnSyringeDrag(const engine::Ref<Syringe>& syringe) {
    HideHand();
    if (!syringe || _syringeInforList.empty()) return;
    const SyringeInfor& shot = _syringeInforList.front();
    // Tested on every drag callback, so the syringe is taken as soon as its needle reaches the
    // point, without waiting for a release.
    if (!Hits(syringe->RectDetect(), shot.RectDetect.Get())) return;
    if (shot.GOCircle) shot.GOCircle->SetActive(false);
    // Locks the whole tray, so a second syringe cannot be brought in while this injection is under
    // way.
    if (_syringeTray) _syringeTray->AddActionToSyringe([](Syringe& s) { s.SetActiveDrag(false); });
    syringe->RemoveAllEvent();
    engine::RectTransform* rt = &syringe->Transform();
    // Ends tweens already running on this transform, which would otherwise compete with the three
    // started below.
    engine::Tween::Kill(rt);
    engine::Tween::Scale(rt, shot.Scale, kSnapDuration);
    engine::Tween::LocalRotateZ(rt, shot.Angle, kSnapDuration);
    // Without a TfStart the target is the syringe's own position. The move then covers no
    // distance, but it still runs so that its completion can show the prick object.
    const engine::Vector3 point = shot.TfStart ? shot.TfStart->position() : rt->position();
    // Copied by value because the completion runs later, when a reference into the list might no
    // longer be valid.
    const std::string prick = shot.PrickAnimationName;
    engine::Tween::Move(rt, point, kSnapDuration).OnComplete([this, syringe, prick] {
        // Reset before the prick object becomes usable. A true left over from the previous
        // injection would make ContinuePrickAnimation and PlayIdle return at once, and the new
        // injection would stay frozen.
        _isDoneAnimation = false;
        if (syringe) syringe->GetNode().SetActive(false);
        if (_prickObject) {
            _prickObject->GetNode().SetActive(true);
            _prickObject->SetActiveDrag(true);
        }
        SetAndPausePrickAnimation(prick);
    });
}

// Time scale 0 keeps the injection as the current entry of track 0 without advancing it, so
// ContinuePrickAnimation only has to set the scale back to 1. The idle on track 1 moves the
// character meanwhile, and its zero mix duration makes it take over without a blend.
void SyringeStepController::SetAndPausePrickAnimation(const std::string& prick) {
    if (!_skeletonGraphic) return;
    engine::AnimationState& state = _skeletonGraphic->AnimationState();
    if (engine::TrackEntry entry = state.SetAnimation(0, prick, false)) {
        entry->SetTrackTime(0);
        entry->SetTimeScale(0);
    }
    if (engine::TrackEntry idle = state.SetAnimation(1, kPrickIdle, true)) idle->SetMixDuration(0);
}

void SyringeStepController::ContinuePrickAnimation() {
    if (_isDoneAnimation || !_skeletonGraphic) return;
    engine::AnimationState& state = _skeletonGraphic->AnimationState();
    // The idle must go first, or it would keep playing over the resumed injection.
    state.ClearTrack(1);
    if (engine::TrackEntry current = state.GetCurrent(0)) current->SetTimeScale(1);
}

// Freezes track 0 where it stands instead of restarting it: an injection released at 0.4 s
// continues from 0.4 s at the next hold. After "syringe_end" it returns early, so a late release
// cannot stop the animation before it completes.
void SyringeStepController::PlayIdle() {
    if (_isDoneAnimation || !_skeletonGraphic) return;
    engine::AnimationState& state = _skeletonGraphic->AnimationState();
    if (engine::TrackEntry current = state.GetCurrent(0)) current->SetTimeScale(0);
    if (engine::TrackEntry idle = state.SetAnimation(1, kPrickIdle, true)) idle->SetMixDuration(0);
}

void SyringeStepController::OnPrickBegin() {
    PlaySound(_xylanhSound);
    ContinuePrickAnimation();
}

void SyringeStepController::OnPrickEnd() {
    StopSound(_xylanhSound);
    PlayIdle();
    if (_prickObject) _prickObject->ResetPosition(0.0f, nullptr);
}

void SyringeStepController::OnEventTrigger(engine::TrackEntry, const engine::EventData& e) {
    if (e.name != "syringe_end") return;
    _isDoneAnimation = true;
    StopSound(_xylanhSound);
}

void SyringeStepController::OnAnimationComplete(engine::TrackEntry entry) {
    if (!entry || _syringeInforList.empty()) return;
    // The looping idle on track 1 also reports completions; the name check keeps those from using
    // up a record.
    if (entry->AnimationName() != _syringeInforList.front().PrickAnimationName) return;
    SetCharacter(_syringeInforList.front().IdleAnimationName, true);
    // The idle name had to be read before this erase; from here on front() is the next record.
    // With two records, the first injection leaves one and unlocks the tray, the second leaves
    // none and completes the step.
    _syringeInforList.erase(_syringeInforList.begin());
    if (_syringeInforList.empty()) {
        CompleteStep();
        return;
    }
    if (_syringeInforList.front().GOCircle) _syringeInforList.front().GOCircle->SetActive(true);
    if (_syringeTray) _syringeTray->AddActionToSyringe([](Syringe& s) { s.SetActiveDrag(true); });
    if (_prickObject) _prickObject->GetNode().SetActive(false);
}

void SyringeStepController::CompleteStep() {
    // Keeps a repeated call from sending the tray away and completing the base step again.
    if (IsStepCompleted()) return;
    if (_prickObject) {
        _prickObject->SetActiveDrag(false);
        _prickObject->RemoveAllEvent();
        _prickObject->GetNode().SetActive(false);
    }
    RemoveHandlers();
    if (_syringeTray) {
        // The callback captures its own reference to the tray rather than this, so hiding the tray
        // does not depend on the controller when the move ends.
        engine::Ref<SyringeTray> tray = _syringeTray;
        LeaveTool(&_syringeTray->Transform(), MoveDirection::Left, kLeaveOffset, [tray] {
            // Hidden once it has left: the finish screen shows the whole level.
            if (tray) tray->GetNode().SetActive(false);
        });
    }
    DragInterfaceStep::CompleteStep();
}

void SyringeStepController::RemoveHandlers() {
    if (!_skeletonGraphic) return;
    if (_eventHandler) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
    if (_completeHandler) _skeletonGraphic->AnimationState().Complete.Remove(_completeHandler);
    // Zeroing the tokens makes the later call from OnDestroy do nothing and lets Play subscribe
    // again.
    _eventHandler = _completeHandler = 0;
}

void SyringeStepController::OnDisable() {
    DragInterfaceStep::OnDisable();
    StopSound(_xylanhSound);
}

void SyringeStepController::OnDestroy() {
    // The skeleton's handlers capture this, so they are detached before the controller goes away.
    RemoveHandlers();
    DragInterfaceStep::OnDestroy();
}

}  // namespace MorviTransform::Yellow_2::SyringeStep
