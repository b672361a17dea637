#pragma once
// MorviTransform::Yellow_2::SlingshotStep::SlingshotStepController: the slingshot step. For each
// record of _slingshotInforList, in order: the slingshot moves in (MoveInAnimaiton, then its
// IdleAnimation looped); 0.667 s later the slingshot object shows and is draggable. Pressing it
// stretches the rubber (the stretch sound, the record's ShotAnimation); a release before the
// shot's "step_9_end" event cancels it (back to the idle, the same shot may be tried again). At
// "step_9_end" the shot is away: the object hides and presses do nothing; "step9_eye" plays the
// impact. When the shot completes the next record moves in; after the last one the step
// completes.

#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/levels/Yellow_2/SlingshotInfor.h"
#include "game/levels/Yellow_2/SlingshotObject.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Yellow_2::SlingshotStep {

class SlingshotStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(SlingshotStepController, "MorviTransform.Yellow_2.SlingshotStep.SlingshotStepController")
public:
    static constexpr float kMoveInTime = 0.667f;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void StartStep() override;
    void Play() override;
    void CompleteStep() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsShot() const { return _isShot; }
    std::size_t ShotsLeft() const { return _slingshotInforList.size(); }

private:
    void SubcribeSlingshotEvent();
    engine::Task PlayRoutine();
    engine::Task NextShot();
    void MoveIn(const SlingshotInfor& shot);
    void OnBegin();
    void OnEnd();
    void OnEventTrigger(engine::TrackEntry entry, const engine::EventData& e);
    void OnAnimationComplete(engine::TrackEntry entry);
    void RemoveHandlers();

    engine::Ref<MorviSound> _impactSound;
    engine::Ref<MorviSound> _strectSound;
    engine::Ref<SlingshotObject> _slingshotObject;
    std::vector<SlingshotInfor> _slingshotInforList;
    bool _isShot = false;

    engine::EventToken _eventHandler = 0;
    engine::EventToken _completeHandler = 0;
};

}  // namespace MorviTransform::Yellow_2::SlingshotStep
