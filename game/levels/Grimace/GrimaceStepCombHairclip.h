#pragma once
// GrimaceStepCombHairclip: comb 1 on hair area 1, then comb 2 on hair area 2, then the hair clip.
// A drag event with the comb within 150 units (inclusive) of its area's position (taken in Begin)
// adds the frame time to that hair's progress (0 to 1, the combed picture's alpha); the bar reads
// (hair 1 + hair 2) x 50, with the comb sound at the clip's pace. The second comb shows only when
// the first hair is done; the clip moves on, and the step finishes 2 s after the second hair.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"
#include "game/core/monster/ToolSoundNextPlay.h"

class GrimaceStepCombHairclip : public GrellTransformStepController {
    ENGINE_COMPONENT(GrimaceStepCombHairclip, "GrimaceStepCombHairclip")
public:
    enum class State { None = 0, BrushHair1 = 1, BrushHair2 = 2, HairClipping = 3, Done = 4 };
    static constexpr float kCombDistance = 150;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Begin() override;
    void Finish() override;

    void OnPickupComb();
    void OnDraggingComb1(engine::Vector2 position);
    void OnDraggingComb2(engine::Vector2 position);
    void OnDropComb1();
    void OnDropComb2();
    void PlayTutorialMoveCombToTarget();

    float FirstBushHairProgress() const { return _firstBushHairProgress; }
    float SecondBushHairProgress() const { return _secondBushHairProgress; }
    State CurrentState() const { return _currentState; }

private:
    engine::Task UpdateState(State state);
    engine::Task HairClipRoutine();
    void Comb(int hair, UIDragAndDrop* comb, engine::Vector2 area);
    void SetHairProgress(int hair, float value);
    void PlayTutorial(int hair);

    engine::Ref<UIDragAndDrop> _comb1;
    engine::Ref<UIDragAndDrop> _comb2;
    engine::Ref<engine::RectTransform> _target1;
    engine::Ref<engine::RectTransform> _target2;
    engine::Ref<engine::CanvasGroup> _combedHair1;
    engine::Ref<engine::CanvasGroup> _combedHair2;
    engine::Ref<engine::RectTransform> _hairclip;
    engine::Ref<engine::RectTransform> _hairclipTarget;
    engine::Ref<engine::RectTransform> _hairTied;
    engine::Ref<engine::RectTransform> _tutorialHand;
    float _currentStepProgress = 0;
    engine::Vector2 _currentTargetPosition{0, 0};
    engine::Vector2 _combStartedPosition{0, 0};
    engine::Vector2 _comb1Position{0, 0};
    engine::Vector2 _comb2Position{0, 0};
    engine::Vector2 _target1Position{0, 0};
    engine::Vector2 _target2Position{0, 0};
    State _currentState = State::None;
    float _firstBushHairProgress = 0;
    float _secondBushHairProgress = 0;
    float _soundCombedLength = 0;
    ToolSoundNextPlay _combSound{AudioType::Grimace_Combed};
    LoopingHand _hand;
};
