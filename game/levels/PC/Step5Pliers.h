#pragma once
// MorviTransform::PC::Step5Pliers: the PC level's wire step. When the step starts (at the level's
// start) it waits two frames and turns on every wire line, so the wires are drawn and redrawn.
// The zoom is the base one (1.1, up 100, 0.4 s). Play shows the step's props and the picture laid
// over the character; 4 s later the props' canvas group takes touches and OnTouchable is raised
// (the template starts the tutorial hand and lets the pliers move from it). The pliers' third
// wire: the props hide and the step completes.
//
// OnPlayTutorialHand shows the tutorial marks and runs the hand along _tfPathList in _moveTime
// seconds, looping; StopTutorial kills that run and leaves the hand where it is.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/EventList.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/lines/QuadraticLineHandler.h"
#include "game/core/steps/StepController.h"
#include "game/levels/PC/PliersItem.h"

namespace MorviTransform::PC {

class Step5Pliers : public MorviTransform::StepController {
    ENGINE_COMPONENT(Step5Pliers, "MorviTransform.PC.Step5Pliers")
public:
    static constexpr int kLineDelayFrames = 2;
    static constexpr float kTouchDelay = 4;

    engine::EventList<> OnTouchable;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Play() override;

    void OnCompleteStep();
    void OnPlayTutorialHand();
    void StopTutorial();

private:
    engine::Task StartLines();
    engine::Task TouchRoutine();

    std::vector<engine::Ref<Robot::UILine::QuadraticLineHandler>> _listLine;
    engine::Ref<PliersItem> _pliersItem;
    engine::Ref<engine::Node> _groupStep5;
    engine::Ref<engine::Node> _topPCImg;
    std::vector<engine::Ref<engine::Node>> _listTutorial;
    std::vector<engine::Ref<engine::RectTransform>> _tfPathList;
    engine::Ref<engine::RectTransform> _tfHand;
    float _moveTime = 1;
    engine::TweenHandle _tutorialHand;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _isDone = false;
};

}  // namespace MorviTransform::PC
