#pragma once
// MorviTransform::LevelController: the root of a character level. It walks an ordered list of
// steps, each tied to the tool-bar slot of its list position.
//
// StartLevel: screens from the registry; the tool bar loads the level's tool pictures (all slots
// locked); every step is Init'ed with its index; then the showcase routine runs (not awaited):
// the tool bar's showcase, the in-level screen, the tool bar's tutorial hand and step 0's
// StartStep. The routine belongs to the level: destroying the level during the showcase stops it
// there (the tool bar's own showcase runs on).
//
// NextStep (a step completed): after the last step OnCompleteLevel runs at once (the finish screen
// adopts the whole level, scaled 0.8); otherwise the success overlay shows, and 2 s later (game
// time, bound to the level) the next step starts. Destroying the level during those 2 s ends the
// hand-over: the next step never starts.

#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/steps/ILevelController.h"
#include "game/core/steps/StepController.h"
#include "game/shell/flow/BaseLevelController.h"

class UIScreenTools;
class UIScreenIngame;
class StepCompleteFx;

namespace MorviTransform {

class LevelController : public BaseLevelController, public ILevelController {
    ENGINE_COMPONENT(LevelController, "MorviTransform.LevelController")
public:
    static constexpr float kStepHandOverDelay = 2.0f;
    static constexpr float kFinishCharacterScale = 0.8f;

    void Fields(engine::FieldVisitor& v) override;

    void StartLevel(LevelConfig* levelConfig) override;
    void NextStep() override;
    virtual void OnCompleteLevel();

    int CurrentStepIndex() const { return _currentStepIndex; }
    std::size_t StepCount() const { return _stepControllers.size(); }
    engine::SkeletonView* SkeletonGraphic() const { return _skeletonGraphic.Get(); }
    const std::vector<engine::Ref<StepController>>& Steps() const { return _stepControllers; }

protected:
    engine::Task PlayShowcase();
    engine::Task NextStepRoutine();

    engine::Ref<engine::RectTransform> _characterContainer;
    engine::Ref<engine::SkeletonView> _skeletonGraphic;
    std::vector<engine::Ref<StepController>> _stepControllers;
    engine::Ref<UIScreenTools> _screenTools;
    engine::Ref<UIScreenIngame> _screenIngame;
    engine::Ref<StepCompleteFx> _stepCompleteFxScreen;
    int _currentStepIndex = 0;
};

}  // namespace MorviTransform
