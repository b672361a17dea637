#pragma once
// MorviTransform::Robot::WeldingStep::WeldingStepController: the last Robot step, a tool-effect
// scratch step over the seams of _weldingList (each erased strictly above _doneValue), then the
// ending: "weld_done" once while the welder leaves, the character fades and the maze shows; once
// solved the claw brings the left ear ("crane3"), the offer proposes the right one ("crane4"),
// and the final dance ("final2" with both ears, "final" with one) plays once before completion.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/dragface/StepOffer.h"
#include "game/core/dragface/ToolEffectScratchStep.h"
#include "game/core/maze/Maze.h"
#include "game/levels/Robot/WeldingMachine.h"
#include "game/levels/Robot/WelingInfor.h"
#include "game/shell/audio/MorviSound.h"

class UIScreenAdsTool;

namespace MorviTransform::Robot::WeldingStep {

class WeldingStepController : public ToolEffectScratchStep {
    ENGINE_COMPONENT(WeldingStepController, "MorviTransform.Robot.WeldingStep.WeldingStepController")
public:
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kFadeInDelay = 0.5f;
    static constexpr float kEarClaw = 1.387f;
    static constexpr float kEarPause = 0.15f;
    static constexpr float kEarAfter = 1.8833f;
    static constexpr int kEarVibration = 100;

    void Fields(engine::FieldVisitor& v) override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnDestroy() override;

    // The welding effect is on (the frame's effect flag).
    bool IsWelding() const { return IsEffectOn(); }
    bool IsWatchedAds() const { return _isWatchedAds; }
    const StepOffer& Offer() const { return _offer; }

protected:
    RyxDrag::DragByInterface* EffectTool() const override { return _weldingMachine.Get(); }
    engine::RectTransform* EffectHead() const override;
    int TargetCount() const override { return static_cast<int>(_weldingList.size()); }
    ScratchTarget Target(int index) const override;
    void EffectOn() override;
    void EffectOff() override;
    void OnScratchDone() override;

private:
    engine::Task PerformWeldingDoneAnimation();
    void OnMazeSolved();
    engine::Task PerformAttachLeftEarAnimation();
    void UIScreenAdsTool_OnAcceptWatchAds();
    void UIScreenAdsTool_OnRefuseWatchAds();
    engine::Task PerformAttachRightEarAnimation();
    engine::Task PerformFinalAnimation();
    engine::Task EarClaw();

    engine::Ref<MorviSound> _robotSound;
    engine::Ref<MorviSound> _clawSound;
    engine::Ref<MorviSound> _weldingSound;
    engine::Ref<WeldingMachine> _weldingMachine;
    std::vector<WelingInfor> _weldingList;
    engine::Ref<Maze> _maze;
    engine::SpriteName _adsSprite;
    engine::Ref<engine::CanvasGroup> _charCanvasGroup;
    engine::Ref<engine::RectTransform> _rectWelding;
    bool _isWatchedAds = false;
    UIScreenAdsTool* _adsScreen = nullptr;

    StepOffer _offer;
    engine::EventToken _solvedHandler = 0;
};

}  // namespace MorviTransform::Robot::WeldingStep
