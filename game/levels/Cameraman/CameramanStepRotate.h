#pragma once
// CameramanStepRotate: holding the button turns the toilet half round. A press plays the turning
// sound at once and shrinks the button; every held frame the sound's count-up timer grows (the
// clip length plus 0.1 s: replay with a 100 ms vibration; a release keeps the count), the button's
// image spins at 180 degrees per second and the toilet turns at 60, the progress bar at angle /
// 1.8. On the frame that reaches or passes 180 degrees the toilet snaps to exactly 180 and the
// step finishes: 3 s of holding in all.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/drag/UIHold.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"
#include "game/core/monster/ToolSoundCountUp.h"

class CameramanStepRotate : public GrellTransformStepController {
    ENGINE_COMPONENT(CameramanStepRotate, "CameramanStepRotate")
public:
    static constexpr float kToiletSpeed = 60;
    static constexpr float kImageSpeed = 180;
    static constexpr float kSoundExtra = 0.1f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Init(engine::SkeletonView* monsterSpine) override;
    void Begin() override;

    void OnStartHoldButton();
    void OnStopHoldButton();

private:
    void PlayTutorial();
    void StopTutorial();
    void OnHoldingButton();
    void OnRotateToiletComplete();

    engine::Ref<UIHold> _rotateButton;
    engine::Ref<engine::Image> _rotateButtonImage;
    engine::Ref<engine::RectTransform> _tutorialText;
    engine::Ref<engine::RectTransform> _toilet;
    engine::Ref<engine::RectTransform> _tutorialHand;
    bool _isHoldingButton = false;
    float _rotateSoundLenght = 0;
    ToolSoundCountUp _rotateSound{AudioType::Sheep_Zoom, kSoundExtra, true};
    bool _done = false;
    LoopingHand _hand;
};
