#pragma once
// GrellTransformStepController: base of every monster step. The level controller Inits every step
// with the monster's skeleton view, then starts them one by one in StepIndex order (at once, on the
// tool slot or after an accepted ad offer, by StepType) and calls Begin, or Skip for a step that a
// linked step has already settled, or SetFail for a refused offer. Each ends in Finish, which
// raises the class-wide OnStepFinish(StepIndex, IsPlaySuccessFx); the level (and the second-chance
// steps) hear every step that way.
//
// Progress is the step's share of the progress bar (0 .. 100): a write stores the smaller of the
// value and 100 (there is no lower bound) and raises OnUpdateStepProgress with the stored value.
//
// StepType, StepIndex, ToolSlot, IsFinalStep and IsHaveProgress are level data; no code writes
// them. IsSuccess is set by Begin and cleared by SetFail; the judge counts the steps whose
// IsSuccess is false, skipped and never-begun ones included.

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/monster/StepType.h"
#include "game/core/steps/SkeletonPlays.h"

class GrellTransformStepController : public engine::Component {
    ENGINE_COMPONENT(GrellTransformStepController, "GrellTransformStepController")
public:
    static engine::Event<int, bool> OnStepFinish;
    static engine::Event<float> OnUpdateStepProgress;

    ::StepType StepType = ::StepType::None;
    int StepIndex = 0;
    int ToolSlot = 0;
    bool IsFinalStep = false;
    bool IsHaveProgress = false;
    bool IsPlaySuccessFx = true;
    bool IsSuccess = false;

    void Fields(engine::FieldVisitor& v) override;

    float Progress() const { return _progress; }
    void SetProgress(float value);

    virtual void Init(engine::SkeletonView* monsterSpine);
    virtual void Begin();
    // Fails the step without the success overlay and finishes it.
    void SetFail();
    // Finishes the step without the success overlay (the level skips a settled step this way).
    virtual void Skip();
    virtual void Finish();
    // What this step plays on the monster's skeleton view (the one Init hands it), for the
    // validator (game/core/steps/SkeletonPlays.h). Adds to `plays`; by default nothing.
    virtual void DeclarePlays(SkeletonPlays& plays) const {}

    engine::SkeletonView* MonsterSpine() const { return _monsterSpine.Get(); }

protected:
    // The monster's animation state; null before Init or when the monster is gone.
    engine::AnimationState* _animation() const;

    engine::Ref<engine::SkeletonView> _monsterSpine;
    float _progress = 0;
};
