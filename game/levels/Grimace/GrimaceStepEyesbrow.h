#pragma once
// GrimaceStepEyesbrow: a hand takes the ink off Grimace's left eyebrow, then another off the right.
// A drag event with the hand's ink pivot inside the eyebrow fades the eyebrow by the frame time and
// inks the hand by as much; the side's progress is the ink x 100 (capped at 100) and the bar reads
// the mean of both sides (50 when the left is done). A hand shows only while held, and stays
// shown, inked, once its side is done. Both done: the eyelash sequence ("1", then "2" at 2.3 s,
// the drawing sound at 1 s and 3 s) and the finish 5.1 s later. The cleaning sound replays at the
// clip's pace with a direct 100 ms vibration.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"

class GrimaceStepEyesbrow : public GrellTransformStepController {
    ENGINE_COMPONENT(GrimaceStepEyesbrow, "GrimaceStepEyesbrow")
public:
    enum class State { None = 0, LeftHand = 1, RightHand = 2, DrawnEyesLash = 3, Done = 4 };

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Begin() override;

    void OnPickupLeftHand();
    void OnPickupRightHand();
    void OnDraggingLeftHand(engine::Vector2 position);
    void OnDraggingRightHand(engine::Vector2 position);
    void OnDropLeftHand();
    void OnDropRightHand();

    float LeftEyebrowProgress() const { return _leftEyebrowProgress; }
    float RightEyebrowProgress() const { return _rightEyebrowProgress; }
    State CurrentState() const { return _currentState; }

private:
    engine::Task UpdateState(State state);
    engine::Task EyelashRoutine();
    void Clean(bool left);
    void Go(State state);

    engine::Ref<engine::CanvasGroup> _leftEyebrown;
    engine::Ref<engine::CanvasGroup> _rightEyebrown;
    engine::Ref<UIDragAndDrop> _leftHand;
    engine::Ref<UIDragAndDrop> _rightHand;
    engine::Ref<engine::CanvasGroup> _leftHandInk;
    engine::Ref<engine::CanvasGroup> _rightHandInk;
    engine::Ref<engine::Node> _leftGem;
    engine::Ref<engine::Node> _rightGem;
    engine::Ref<engine::RectTransform> _tutorialHandLeft;
    engine::Ref<engine::RectTransform> _tutorialHandRight;
    engine::Ref<engine::RectTransform> _tutorRightStartTrans;
    engine::Ref<engine::RectTransform> _tutorRightEndTrans;
    engine::Ref<engine::RectTransform> _tutorLeftStartTrans;
    engine::Ref<engine::RectTransform> _tutorLeftEndTrans;
    State _currentState = State::None;
    engine::Ref<engine::CanvasGroup> _rightHandCanvasGroup;
    engine::Ref<engine::CanvasGroup> _leftHandCanvasGroup;
    engine::Ref<engine::RectTransform> _rightInkRect;
    engine::Ref<engine::RectTransform> _leftInkRect;
    engine::Ref<engine::RectTransform> _leftEyebrowRect;
    engine::Ref<engine::RectTransform> _rightEyebrowRect;
    engine::Vector2 _tutorLeftStartPos{0, 0};
    engine::Vector2 _tutorLeftEndPos{0, 0};
    engine::Vector2 _tutorRightStartPos{0, 0};
    engine::Vector2 _tutorRightEndPos{0, 0};
    float _leftEyebrowProgress = 0;
    float _rightEyebrowProgress = 0;
    float _eyeCleanSoundLength = 0;
    double _targetTimePlaySound = 0;
    LoopingHand _leftTutorial;
    LoopingHand _rightTutorial;
};
