#pragma once
// StepBandage: the step of the two-wound bandage (BandageItem). Play shows _groupItem3, inits the
// bandage, listens to its OnDoneStep (once) and shows the tutorial hand 0.5 s later. When both
// wounds are covered: the eyes ease back to the centre, the bandage shrinks to 0 over 0.36 s (then
// the group hides) and the step completes at once.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "game/core/companion/BandageItem.h"
#include "game/core/eyes/MonsterEyeControllerCustom.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/core/steps/StepController.h"

class StepBandage : public MorviTransform::StepController {
    ENGINE_COMPONENT(StepBandage, "StepBandage")
public:
    static constexpr float kTutorialDelay = 0.5f;
    static constexpr float kShrinkDuration = 0.36f;

    void Fields(engine::FieldVisitor& v) override;
    void Play() override;
    void OnDoneStepBandage();

protected:
    engine::Task ShowTutorial();

    engine::Ref<MorviTransform::Common::MonsterEyeControllerCustom> _monsterEyes;
    engine::Ref<engine::Node> _groupItem3;
    engine::Ref<BandageItem> _bandageItem;
    engine::Ref<DragTutorialHand> _tutorial;
    bool _listening = false;
};
