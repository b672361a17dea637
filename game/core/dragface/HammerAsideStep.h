#pragma once
// MorviTransform::HammerAsideStep<HammerT>: the hammer step's frame. The character moves aside
// (anchored x 150 in 0.5 s) and the hammer (_hammer) comes from the left; the character's skeleton
// events reach the level's OnCharacterEvent from StartStep to CompleteStep; a release puts the
// hammer home. CompleteStep brings the character back to x 0, sends the hammer away to the left
// and hides it. What a blow is (where the hammer must land, what the slam plays, what follows) is
// the level's: OnHammerDrag on every held frame, OnHammerArrived when it has slid in, OnStepDone
// as the step completes. A level's class visits the fields itself (_slamSound, _hammer,
// _goLineBodyList among its own).

#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform {

template <class HammerT>
class HammerAsideStep : public DragInterfaceStep {
public:
    static constexpr float kAsideX = 150;
    static constexpr float kAsideTime = 0.5f;

    void StartStep() override {
        DragInterfaceStep::StartStep();
        SubcribeHammerEvent();
        if (_skeletonGraphic && !_eventHandler)
            _eventHandler = _skeletonGraphic->AnimationState().Event.Add(
                [this](engine::TrackEntry entry, const engine::EventData& e) { OnCharacterEvent(entry, e); },
                this);
    }
    void Play() override {
        if (_skeletonGraphic) engine::Tween::AnchorPosX(&_skeletonGraphic->Transform(), kAsideX, kAsideTime);
        EnterTool(
            _hammer.Get(),
            [this] {
                SetupHand();
                OnHammerArrived();
            },
            MoveDirection::Right);
    }
    void CompleteStep() override {
        if (IsStepCompleted()) return;
        RemoveEventTrigger();
        if (_skeletonGraphic) engine::Tween::AnchorPosX(&_skeletonGraphic->Transform(), 0, kAsideTime);
        if (_hammer) {
            _hammer->SetActiveDrag(false);
            _hammer->RemoveAllEvent();
            LeaveTool(_hammer.Get(), MoveDirection::Left, kLeaveOffset,
                      [tool = engine::Ref<HammerT>(_hammer)] {
                          if (tool) tool->GetNode().SetActive(false);
                      });
        }
        OnStepDone();
        DragInterfaceStep::CompleteStep();
    }
    void OnDestroy() override {
        RemoveEventTrigger();
        DragInterfaceStep::OnDestroy();
    }

    bool IsListeningToEvents() const { return _eventHandler != 0; }

protected:
    // The hammer's callbacks: the hand hides on a press and on every held frame, where the level
    // looks for its blow; a release puts the hammer home.
    void SubcribeHammerEvent() {
        if (_hammer)
            _hammer->SetCallbackWithAction([this] { HideHand(); },
                                           [this] {
                                               HideHand();
                                               OnHammerDrag();
                                           },
                                           [this] {
                                               if (_hammer) _hammer->ResetPosition(true, nullptr);
                                           });
    }
    virtual void OnHammerDrag() = 0;
    virtual void OnCharacterEvent(engine::TrackEntry entry, const engine::EventData& e) = 0;
    virtual void OnHammerArrived() {}
    virtual void OnStepDone() {}

    engine::Ref<MorviSound> _slamSound;
    engine::Ref<HammerT> _hammer;
    std::vector<engine::Ref<engine::Node>> _goLineBodyList;

private:
    void RemoveEventTrigger() {
        if (_skeletonGraphic && _eventHandler) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
        _eventHandler = 0;
    }

    engine::EventToken _eventHandler = 0;
};

}  // namespace MorviTransform
