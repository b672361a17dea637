#pragma once
// MrTomatoStepGlasses: a hook swings in (1 s, out-elastic) and takes MrTomato's glasses; holding
// the button then pulls them along their up axis at a quarter of the screen height per second,
// with the hook sound and the vibration on their count-downs. The progress bar reads how much of
// the starting vertical distance is covered. The glasses finish on the frame that brings them
// within 10 units of their target or carries them past it, snapped onto the target's height, so a
// long frame on a tall screen cannot overshoot the window and stall the level.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/drag/UIHold.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"
#include "game/core/monster/ToolSoundCountDown.h"

class MrTomatoStepGlasses : public GrellTransformStepController {
    ENGINE_COMPONENT(MrTomatoStepGlasses, "MrTomatoStepGlasses")
public:
    static constexpr float kArriveDistance = 10;
    static constexpr float kSoundMargin = 0.1f;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
    void Init(engine::SkeletonView* monsterSpine) override;
    void Begin() override;
    void Finish() override;

    void OnStartHoldButton();
    void OnStopHoldButton();

private:
    void PlayTutorial();
    void StopTutorial();
    void OnHoldingButton();
    void OnGlassesCompleteMove();

    engine::Ref<engine::Image> _glasses;
    engine::Ref<engine::RectTransform> _hook;
    engine::Ref<engine::RectTransform> _fakeHook;
    engine::Ref<UIHold> _holdButton;
    engine::Ref<engine::RectTransform> _hookAppearTarget;
    engine::Ref<engine::RectTransform> _glassesMoveTarget;
    engine::Ref<engine::RectTransform> _tutorialStartPoint;
    engine::Ref<engine::RectTransform> _tutorialEndPoint;
    engine::Ref<engine::RectTransform> _tutorialHand;
    engine::Ref<engine::Node> _tutorialText;
    float _initGlassesDistance = 0;
    bool _isHolding = false;
    float _hookSpeed = 0;
    float _hookSoundLength = 0;
    ToolSoundCountDown _hookSound{AudioType::MrTomato_Hook, kSoundMargin};
    bool _done = false;
    LoopingHand _hand;
};
