#pragma once
// MorviTransform::PC::Step3Vacuum: the PC level's hose step. The tap zooms the container to 0.9
// and raises the character by 100 (0.4 s). Play shows the step's props and listens to the hose's
// OnDoneStep; 4 s later the props' canvas group takes touches and OnTouchable is raised (the
// template starts the tutorial hand from it). The hose done: the step completes and its props
// hide.
//
// OnPlayTutorialHand runs the hand along _tfPathList in _moveTime seconds, looping; StopTutorial
// kills that run and hides the hand. Both are bound in the template.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/EventList.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/steps/StepController.h"
#include "game/levels/PC/Vacuum.h"

namespace MorviTransform::PC {

class Step3Vacuum : public MorviTransform::StepController {
    ENGINE_COMPONENT(Step3Vacuum, "MorviTransform.PC.Step3Vacuum")
public:
    static constexpr float kZoomInScale = 0.9f;
    static constexpr float kZoomInRise = 100;
    static constexpr float kTouchDelay = 4;

    engine::EventList<> OnTouchable;

    void Fields(engine::FieldVisitor& v) override;
    void ZoomInCharacter() override;
    void Play() override;

    void OnDoneStepVacuum();
    void OnPlayTutorialHand();
    void StopTutorial();

private:
    engine::Task TouchRoutine();

    engine::Ref<engine::Node> _groupStep3;
    engine::Ref<Vacuum> _vacuum;
    std::vector<engine::Ref<engine::RectTransform>> _tfPathList;
    engine::Ref<engine::RectTransform> _tfHand;
    float _moveTime = 1;
    engine::TweenHandle _tutorialHand;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _isListening = false;
    bool _isDone = false;
};

}  // namespace MorviTransform::PC
