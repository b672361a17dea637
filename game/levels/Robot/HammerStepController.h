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
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/levels/Robot/Hammer.h"
#include "game/levels/Robot/HammerSlamInfor.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Robot::HammerStep {

class HammerStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(HammerStepController, "MorviTransform.Robot.HammerStep.HammerStepController")
public:
    static constexpr float kAsideX = 150;
    static constexpr float kAsideTime = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void CompleteStep() override;
    void OnDestroy() override;

    int CurrentRectIndex() const { return _currentRectIndex; }
    bool IsDetected() const { return _isDetected; }

private:
    HammerSlamInfor* CurrentRecord();
    void SubcribeHammerEvent();
    void SetActiveSeamless(bool on);
    void OnDrag();
    void PerformSlamAnimation();
    engine::Task SlamRoutine();
    void EventTrigger(engine::TrackEntry entry, const engine::EventData& e);
    void RemoveEventTrigger();

    engine::Ref<MorviSound> _slamSound;
    engine::Ref<Hammer> _hammer;
    std::vector<HammerSlamInfor> _slamInforList;
    std::vector<engine::Ref<engine::Node>> _goSeamlessList;
    std::vector<engine::Ref<engine::Node>> _goLineBodyList;
    engine::Ref<engine::RectTransform> _tfHammerBone;
    int _currentRectIndex = 0;
    bool _isDetected = false;
    engine::EventToken _eventHandler = 0;
};

}  // namespace MorviTransform::Robot::HammerStep
