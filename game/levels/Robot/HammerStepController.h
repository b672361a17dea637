#pragma once
// MorviTransform::Robot::HammerStep::HammerStepController: the hammer step, a record-list hit step
// over _slamInforList. The robot moves aside (anchored x 150) and the hammer comes from the left;
// each blow takes the hammer to the record's TfInit, hides it, puts it home and plays the record's
// slam, whose "sound" event shows the record's GOFront with the slam sound. After the slam's
// length the next record is open (the hammer shows at home again); after the last one the step
// completes on its own.

#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "game/core/dragface/HammerAsideStep.h"
#include "game/levels/Robot/Hammer.h"
#include "game/levels/Robot/HammerSlamInfor.h"

namespace MorviTransform::Robot::HammerStep {

class HammerStepController : public HammerAsideStep<Hammer> {
    ENGINE_COMPONENT(HammerStepController, "MorviTransform.Robot.HammerStep.HammerStepController")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    int CurrentRectIndex() const { return _currentRectIndex; }
    bool IsDetected() const { return _isDetected; }

protected:
    void OnHammerDrag() override;
    void OnCharacterEvent(engine::TrackEntry entry, const engine::EventData& e) override;
    void OnHammerArrived() override { SetActiveSeamless(true); }
    void OnStepDone() override;

private:
    HammerSlamInfor* CurrentRecord();
    void SetActiveSeamless(bool on);
    void PerformSlamAnimation();
    engine::Task SlamRoutine();

    std::vector<HammerSlamInfor> _slamInforList;
    std::vector<engine::Ref<engine::Node>> _goSeamlessList;
    engine::Ref<engine::RectTransform> _tfHammerBone;
    int _currentRectIndex = 0;
    bool _isDetected = false;
};

}  // namespace MorviTransform::Robot::HammerStep
