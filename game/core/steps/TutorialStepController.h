#pragma once
// RyxCommon::TutorialStepController: base of the steps that show a hand travelling along a path
// over the character and block taps during its first pass.
//
//   SetupHand()         the hand jumps to the first path point, then follows all points (taken at
//                       this call) in straight segments, one pass per _moveTime seconds, looping
//                       forever from the first point; the hand shows when the tween starts.
//   WaitPreventClick()  awaitable: the blocker shows for exactly _moveTime seconds of game time
//                       (bound to the step), then hides. Destroying the level during the wait
//                       leaves the blocker shown on the dying level and never resumes.
//   destroyed           the hand's tweens are killed.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/steps/StepController.h"

namespace RyxCommon {

class TutorialStepController : public MorviTransform::StepController {
    ENGINE_COMPONENT(TutorialStepController, "RyxCommon.TutorialStepController")
public:
    static constexpr int kPathResolution = 10;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    virtual engine::Task WaitPreventClick();
    virtual void SetupHand();

protected:
    std::vector<engine::Ref<engine::RectTransform>> _tfPathList;
    engine::Ref<engine::RectTransform> tfHand;
    float _moveTime = 1;
    engine::Ref<engine::Node> goPreventClick;
};

}  // namespace RyxCommon
