#pragma once
// StepPinController: the Hat level's last step. StartStep shows the drag hint after the base
// start. Play shows the pin and listens to it and to the maze's end. Held, the pin makes the
// character gasp ("Oh" looped, "pin1" looped); dropped, the sound stops and "idle8" loops. On a
// physics step with the held pin over the mouth (once): the props hide, the eyes ease back and the
// character swallows: "pin2", 0.2 s "only_eat" looped, 1.8 s the sound stopped, "swallow" and a
// 100 ms vibration, 1.4 s OnDoneStepPin (the maze shows: StepMaze). When the maze's final has run
// its time (OnDoneLevel), 4.0 s later the step completes, and as the last step it ends the level.
// Waits are game time bound to the step.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/EventList.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/eyes/MonsterEyeControllerCustom.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/SoundController.h"

class StepMaze;

class StepPinController : public MorviTransform::StepController {
    ENGINE_COMPONENT(StepPinController, "StepPinController")
public:
    static constexpr float kEatDelay = 0.2f;
    static constexpr float kSwallowDelay = 1.8f;
    static constexpr float kDoneDelay = 1.4f;
    static constexpr float kCompleteDelay = 4.0f;

    engine::EventList<> OnDoneStepPin;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override {
        StepController::DeclarePlays(plays);
        plays.Animations({"pin1", "idle8", "pin2"});
    }
    void StartStep() override;
    void Play() override;
    void FixedUpdate() override;

    void OnDoneLevel();

    bool IsCollider() const { return _isCollider; }

private:
    void OnPickUp();
    void OnDropItem();
    engine::Task OnDoneStep();
    engine::Task PerformCompleteLevel();
    void StopSound();

    engine::Ref<MorviTransform::Common::MonsterEyeControllerCustom> _monsterEyes;
    engine::Ref<MorviTransform::SoundController> _soundController;
    engine::Ref<engine::SkeletonView> _characterHat;
    engine::Ref<engine::Node> _groupItem3;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _pinItem;
    engine::Ref<DragTutorialHand> _tutorial;
    engine::Ref<engine::RectTransform> _rectPin;
    engine::Ref<engine::RectTransform> _rectMount;
    engine::Ref<StepMaze> _maze;
    bool _isCollider = false;
    bool _listening = false;
    bool _done = false;
};
