#pragma once
// SheepStepEars: the carrot cuts the left ear, then the right. A drop whose rectangle overlaps
// the current ear target hides the carrot and targets at once, plays the ear's animation, sounds
// 1 s later and offers the next ear (or finishes) 3 s after the hit; a drop elsewhere brings the
// hand back.

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"

class SheepStepEars : public GrellTransformStepController {
    ENGINE_COMPONENT(SheepStepEars, "SheepStepEars")
public:
    enum class State { None = 0, CutLeft = 1, CutRight = 2, Done = 3 };

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    void OnPickUpCarrot();
    void OnDropCarrot();
    State CurrentState() const { return _currentState; }

private:
    void GoNextState();
    void UpdateStepState(State state);
    void PlayTutorial();
    void StopTutorial();
    engine::Task HandleCutEar();

    engine::Ref<UIDragAndDrop> _carrot;
    engine::Ref<engine::RectTransform> _leftEarTarget;
    engine::Ref<engine::RectTransform> _rightEarTarget;
    engine::Ref<engine::RectTransform> _handTutorial;
    engine::Vector2 _tutorialBeginPosition{0, 0};
    std::string _leftEarAnimName = "carrot";
    std::string _rightEarAnimName = "carrot2";
    State _currentState = State::None;
    engine::Ref<engine::RectTransform> _currentTarget;
    std::string _currentAnimName;
    bool _cutting = false;
    LoopingHand _hand;
};
