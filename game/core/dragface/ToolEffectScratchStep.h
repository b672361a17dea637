#pragma once
// MorviTransform::ToolEffectScratchStep: the tool-effect scratch step. A dragged tool is worked
// along a list of targets in order; each target is a scratch card the player erases with the
// pointer while the tool's head switches a visible effect on and off over the target.
//
//   EnterScratchTool  dragging off, the tool slides in; on arrival the hand, every target's card
//                     shown, 2 frames later the current target's hint and PlayIdleAnimation.
//   PlayIdleAnimation the current target's idle loop on track 0, the tool's callbacks set, dragging on.
//   begin             the current card's input on, the hand hidden.
//   drag              when the current card's progress is strictly above _doneValue, the card is
//                     hidden and the next target becomes current: the tool is taken from the
//                     player where it is (dragging off, callbacks removed); with a next target
//                     its hint shows, PlayIdleAnimation runs again (the release then sends the
//                     tool home) and the head test below goes on for it in the same frame; with
//                     none, OnScratchDone. Then the head test: head on the target's rectangle
//                     hides the hint and, when the effect is off, switches it on (EffectOn, the
//                     target's effect loop); head off with the effect on switches it off
//                     (EffectOff, the idle loop).
//   end               EffectOff's look and sound (the effect flag is left as it is: a release
//                     with the head on the target keeps the effect off on the next drag until
//                     the head has left the target once), card input off, idle loop,
//                     ResetPosition(true).
//
// The level gives the tool, its head, the targets (ScratchTarget views by index) and the effect.

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/task/Task.h"
#include "game/core/dragface/DragInterfaceStep.h"

namespace MorviTransform {

class ToolEffectScratchStep : public DragInterfaceStep {
    ENGINE_COMPONENT(ToolEffectScratchStep, "MorviTransform.ToolEffectScratchStep")
public:
    static constexpr float kDefaultDoneValue = 0.95f;
    static constexpr int kHintFrames = 2;

    // One target as the level's record holds it.
    struct ScratchTarget {
        engine::ScratchManager* card = nullptr;
        engine::RectTransform* rect = nullptr;
        engine::Node* hint = nullptr;
        std::string idleAnimation;
        std::string effectAnimation;
    };

    void Fields(engine::FieldVisitor& v) override;
    // Every target's idle loop (the effect's look is the level's own).
    void DeclarePlays(SkeletonPlays& plays) const override;

    int CurrentScratchIndex() const { return _currentScratchIndex; }
    bool IsEffectOn() const { return _isEffectOn; }
    float DoneValue() const { return _doneValue; }

protected:
    virtual RyxDrag::DragByInterface* EffectTool() const = 0;
    virtual engine::RectTransform* EffectHead() const = 0;
    virtual int TargetCount() const = 0;
    virtual ScratchTarget Target(int index) const = 0;
    // The effect's look and sound, on and off (the flag is the frame's).
    virtual void EffectOn() = 0;
    virtual void EffectOff() = 0;
    // The last target is erased (the tool is already taken from the player).
    virtual void OnScratchDone() = 0;

    void EnterScratchTool(MoveDirection direction = MoveDirection::Left, float offset = kEnterOffset);
    void PlayIdleAnimation();
    void ActiveAllScratch();
    bool HasTarget(int index) const { return index >= 0 && index < TargetCount(); }

    int _currentScratchIndex = 0;
    bool _isEffectOn = false;
    float _doneValue = kDefaultDoneValue;

private:
    engine::Task ScratchReady();
    void SubscribeTool();
    void OnScratchBegin();
    void OnScratchDrag();
    void OnScratchEnd();
    void TestHead(const ScratchTarget& target);
};

}  // namespace MorviTransform
