#pragma once
// HuggyStepScissors: the scissors cut two locks of hair and then the necklace, in that order. The
// scissors grow in (0.5 s), then each stage shows its target marker and the hand; a drop whose
// rectangle overlaps the current marker cuts: the "Cut" animation plays at the marker, the
// scissors vibrate 100 ms at 0.3, 0.6 and 0.9 s (tagged "GAMEPLAY", so leaving the level stops
// them), the progress bar counts 0-33, 33-66, 66-100 over 2 s, then the piece falls and fades in
// 1 s; the next stage comes 3 s after the cut, the finish 1 s after the last stage. A drop
// anywhere else brings the hand back and keeps the stage.

#include "engine/anim/Animator.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"

class HuggyStepScissors : public GrellTransformStepController {
    ENGINE_COMPONENT(HuggyStepScissors, "HuggyStepScissors")
public:
    enum class StepState {
        ScaleScissors = 0,
        TutorialCutHair1 = 1,
        CutHair1 = 2,
        TutorialCutHair2 = 3,
        CutHair2 = 4,
        TutorialCutNecklace = 5,
        CutNecklace = 6,
        End = 7,
    };
    static constexpr float kNextStageDelay = 3.0f;
    static constexpr float kEndDelay = 1.0f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(engine::SkeletonView* monsterSpine) override;
    void Begin() override;

    void OnPickupScissorsDnD();
    void OnDropScissorsDnD();
    StepState CurrentState() const { return _currentStep; }

private:
    void ChangeState(StepState state);
    void PlayTutorial();
    void StopTutorial();
    void Cut(engine::Image* target, engine::RectTransform* piece, float fall, int from, int to,
             StepState next);

    engine::Ref<UIDragAndDrop> _scissorsDnD;
    engine::Ref<engine::RectTransform> _scissorsAnim;
    engine::Ref<engine::Animator> _scissorsAnimator;
    engine::Ref<engine::RectTransform> _hair1;
    engine::Ref<engine::RectTransform> _hair2;
    engine::Ref<engine::RectTransform> _necklace;
    engine::Ref<engine::Image> _target1;
    engine::Ref<engine::Image> _target2;
    engine::Ref<engine::Image> _target3;
    engine::Ref<engine::RectTransform> _tutorialHand;
    StepState _currentStep = StepState::ScaleScissors;
    engine::Vector2 _tutorialStartedPosition{0, 0};
    engine::Ref<engine::RectTransform> _currentTarget;
    LoopingHand _hand;
};
