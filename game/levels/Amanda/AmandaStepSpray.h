#pragma once
// AmandaStepSpray: the spray bottle repaints Amanda's shirt in puffs. While the sprayer is held
// the card takes input only during the bottle's puffs (0.1 s of every 0.6 s), each puff edge
// sounding and vibrating; the bar reads p x 100 every frame and at 97 the step finishes: the bar
// 100, the card's manager off, the sprayer, card and hand hidden, the finish event 0.5 s later.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"
#include "game/levels/Amanda/AmandaSprayBottle.h"

class AmandaStepSpray : public GrellTransformStepController {
    ENGINE_COMPONENT(AmandaStepSpray, "AmandaStepSpray")
public:
    static constexpr float kDone = 97;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Begin() override;
    void Finish() override;

    void OnPickupSpray();
    void OnDropSpray();
    void OnSprayPaint(bool isSpray);

private:
    engine::Task FinishRoutine();
    void PlayTutorial();
    void SetInput(bool on);

    engine::Ref<engine::Image> _yellowShirt;
    engine::Ref<engine::Image> _grayShirt;
    engine::Ref<AmandaSprayBottle> _sprayer;
    engine::Ref<engine::ScratchManager> _scratchCardManager;
    engine::Ref<engine::ScratchSurface> _scratchCard;
    engine::Ref<engine::RectTransform> _handTutorial;
    engine::Ref<engine::RectTransform> _tutorialTarget;
    engine::Ref<engine::RectTransform> _tutorialBegin;
    engine::Vector2 _tutorialTargetPoint{0, 0};
    engine::Vector2 _tutorialBeginPoint{0, 0};
    bool _isSpraying = false;
    bool _finishing = false;
    LoopingHand _hand;
};
