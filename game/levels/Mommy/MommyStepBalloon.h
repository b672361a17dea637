#pragma once
// MommyStepBalloon: holding the balloon inflates it. Every held frame the blowing sound and the
// vibration replay on their count-downs (both on the first frame of a press), the blow value grows
// by half the frame time up to 1 (2 s of holding in all, over any number of presses) and the
// balloon's scale follows (0.3 empty, 1.3 full), with the progress bar at blow x 100. At 1 it
// bursts: sparks, the "blue" animation, the burst sound, a 200 ms vibration, the finish 1 s later.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/drag/UIHold.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"
#include "game/core/monster/ToolSoundCountDown.h"

class MommyStepBalloon : public GrellTransformStepController {
    ENGINE_COMPONENT(MommyStepBalloon, "MommyStepBalloon")
public:
    static constexpr float kBlowRate = 0.5f;
    static constexpr float kSoundMargin = 0.2f;
    static constexpr int kBurstVibrationMs = 200;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Update() override;
    void Begin() override;
    void Finish() override;

    void OnStartHoldButton();
    void OnStopHoldButton();
    float BlowValue() const { return _blowValue; }

private:
    void PlayTutorial();
    void StopTutorial();
    void OnHoldingButton();
    void OnExplodeBalloon();

    engine::Ref<engine::Node> _mouth4;
    engine::Ref<UIHold> _balloon;
    engine::Ref<engine::RectTransform> _tutorialHand;
    engine::Ref<engine::RectTransform> _tutorialStartPoint;
    engine::Ref<engine::RectTransform> _tutorialEndPoint;
    engine::Ref<engine::RectTransform> _tutorialText;
    engine::Ref<engine::UIParticleSystem> _explodeFx;
    float _blowValue = 0;
    float _baseScaleBalloon = 0.3f;
    bool _isHolding = false;
    float _blowSoundLength = 0;
    ToolSoundCountDown _blowSound{AudioType::Mommy_BlowBalloon, kSoundMargin};
    bool _burst = false;
    LoopingHand _hand;
};
