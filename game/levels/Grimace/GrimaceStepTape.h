#pragma once
// GrimaceStepTape: tape Grimace's two eyelids open, in either order. The torn-tape animation plays
// ("GetTape", 3.5 s; its cut sound comes through GetTapAnimationEvent) and the tapes show at 3 s.
// The left tape counts when its pivot lies inside the left eyelid, the right one within 200 units
// of the right eyelid's position; a hit sticks the tape, lifts the eyelid (2 s) and offers the
// other tape, a miss offers the untaped tapes again. While one tape is held the other is blocked.

#include "engine/anim/Animator.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"
#include "game/levels/Grimace/GetTapAnimationEvent.h"

class GrimaceStepTape : public GrellTransformStepController {
    ENGINE_COMPONENT(GrimaceStepTape, "GrimaceStepTape")
public:
    enum class State {
        None = 0,
        GetTape = 1,
        ChooseTape = 2,
        DragLeftEyelid = 3,
        DragRightEyelid = 4,
        Finish = 5
    };
    static constexpr float kRightDistance = 200;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Begin() override;

    void OnLeftTapePickup();
    void OnRightTapePickUp();
    void OnLeftTapeDrop();
    void OnRightTapeDrop();
    void OnTapCutTrigger();
    State CurrentState() const { return _state; }

private:
    engine::Task UpdateState(State state);
    engine::Task PlayGetTapeAnimation();
    void PlayTutorial();
    void StopTutorial();
    void PlayDragLeftEyelidAnimation();
    void PlayDragRightEyelidAnimation();
    void CheckCompleteRequirement();
    void Go(State state);

    engine::Ref<UIDragAndDrop> _leftTapeMovable;
    engine::Ref<UIDragAndDrop> _rightTapeMovable;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<GetTapAnimationEvent> _tapAnimationEvent;
    engine::Ref<engine::RectTransform> _leftInEyeTape;
    engine::Ref<engine::RectTransform> _rightInEyeTape;
    engine::Ref<engine::Image> _leftEyelid;
    engine::Ref<engine::Image> _rightEyelid;
    engine::Ref<engine::RectTransform> _handTutorial;
    engine::Vector2 _leftTapeMovablePosition{0, 0};
    engine::Vector2 _rightTapeMovablePosition{0, 0};
    bool _isTapedLeftEye = false;
    bool _isTapedRightEye = false;
    State _state = State::None;
    LoopingHand _hand;
};
