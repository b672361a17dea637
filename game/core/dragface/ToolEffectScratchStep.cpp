/*
 * Works a dragged tool through a list of scratch cards, using _currentScratchIndex as the one
 * marker of progress. EnterScratchTool slides the tool in, then ScratchReady prepares the cards
 * and subscribes the drag callbacks through PlayIdleAnimation. From then on OnScratchDrag first
 * moves past a finished card and then lets TestHead switch the effect. Once the index equals
 * TargetCount, the HasTarget checks keep every handler from asking for a target that does not
 * exist.
 */
#include "game/core/dragface/ToolEffectScratchStep.h"

#include "engine/task/Task.h"
#include "game/core/dragface/ScratchCards.h"

namespace MorviTransform {

void ToolEffectScratchStep::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    for (int i = 0; i < TargetCount(); ++i) plays.Animation(Target(i).idleAnimation);
}

void ToolEffectScratchStep::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_doneValue", _doneValue, kDefaultDoneValue);
}

void ToolEffectScratchStep::EnterScratchTool(MoveDirection direction, float offset) {
    EnterTool(
        EffectTool(), [this] { engine::StartTask(this, ScratchReady()); }, direction, offset);
}

engine::Task ToolEffectScratchStep::ScratchReady() {
    SetupHand();
    if (RyxDrag::DragByInterface* tool = EffectTool()) {
        tool->SetActiveDrag(true);
        // Taken after the slide-in, so that ResetPosition brings the tool back to where it arrived
        // and not to where the slide began.
        tool->SetInitPosition();
    }
    ActiveAllScratch();
    for (int i = 0; i < kHintFrames; ++i) co_await engine::NextFrame(this);
    // An empty target list ends the routine here, before any callback is set.
    if (!HasTarget(_currentScratchIndex)) co_return;
    if (engine::Node* hint = Target(_currentScratchIndex).hint) hint->SetActive(true);
    PlayIdleAnimation();
}

void ToolEffectScratchStep::ActiveAllScratch() {
    for (int i = 0; i < TargetCount(); ++i)
        if (engine::ScratchManager* card = Target(i).card) card->GetNode().SetActive(true);
}

void ToolEffectScratchStep::PlayIdleAnimation() {
    if (!HasTarget(_currentScratchIndex)) return;
    SetCharacter(Target(_currentScratchIndex).idleAnimation, true);
    SubscribeTool();
}

void ToolEffectScratchStep::SubscribeTool() {
    RyxDrag::DragByInterface* tool = EffectTool();
    if (!tool) return;
    tool->SetCallbackWithAction([this] { OnScratchBegin(); }, [this] { OnScratchDrag(); },
                                [this] { OnScratchEnd(); });
    // Needed on a card change too, because OnScratchDrag has just switched dragging off.
    tool->SetActiveDrag(true);
}

void ToolEffectScratchStep::OnScratchBegin() {
    if (HasTarget(_currentScratchIndex)) ScratchCards::SetInput(Target(_currentScratchIndex).card, true);
    HideHand();
}

void ToolEffectScratchStep::OnScratchDrag() {
    HideHand();
    if (!HasTarget(_currentScratchIndex)) return;
    // Target returns a copy, so this still describes the erased card after the index moves on.
    const ScratchTarget current = Target(_currentScratchIndex);
    if (ScratchCards::Progress(current.card) > _doneValue) {
        if (current.card) current.card->GetNode().SetActive(false);
        // With two targets, finishing the first gives index 1 and play goes on; finishing the
        // second gives index 2, HasTarget fails and OnScratchDone runs.
        ++_currentScratchIndex;
        if (RyxDrag::DragByInterface* tool = EffectTool()) {
            tool->SetActiveDrag(false);
            // After the last card nothing subscribes again, so the coming release does not reach
            // OnScratchEnd.
            tool->RemoveAllEvent();
        }
        if (!HasTarget(_currentScratchIndex)) {
            OnScratchDone();
            return;
        }
        const ScratchTarget next = Target(_currentScratchIndex);
        if (next.hint) next.hint->SetActive(true);
        PlayIdleAnimation();
        TestHead(next);
        return;
    }
    TestHead(current);
}

void ToolEffectScratchStep::TestHead(const ScratchTarget& target) {
    if (Hits(EffectHead(), target.rect)) {
        if (target.hint) target.hint->SetActive(false);
        // The flag makes the effect and its loop start once per entry instead of on every drag
        // event.
        if (!_isEffectOn) {
            EffectOn();
            _isEffectOn = true;
            SetCharacter(target.effectAnimation, true);
        }
    } else if (_isEffectOn) {
        EffectOff();
        _isEffectOn = false;
        SetCharacter(target.idleAnimation, true);
    }
}

void ToolEffectScratchStep::OnScratchEnd() {
    EffectOff();
    if (HasTarget(_currentScratchIndex)) {
        const ScratchTarget current = Target(_currentScratchIndex);
        ScratchCards::SetInput(current.card, false);
        SetCharacter(current.idleAnimation, true);
    }
    if (RyxDrag::DragByInterface* tool = EffectTool()) tool->ResetPosition(true, nullptr);
}

}  // namespace MorviTransform
