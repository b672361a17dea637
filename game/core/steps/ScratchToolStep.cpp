/*
 * Ties a step's completion to a scratch card. The base class calls Play on the matching tool tap,
 * the card's event then leads to OnScratchComplete, and a delayed task finally calls CompleteStep.
 */
#include "game/core/steps/ScratchToolStep.h"

#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform {

void ScratchToolStep::OnEnable() {
    StepController::OnEnable();
    if (ScratchCardTool* card = Card())
        card->OnScratchComplete.Add(this, &ScratchToolStep::OnScratchComplete);
}

void ScratchToolStep::OnDisable() {
    StepController::OnDisable();
    // Card() has to return the same card here as in OnEnable, or the handler stays on the earlier
    // one.
    if (ScratchCardTool* card = Card())
        card->OnScratchComplete.Remove(this, &ScratchToolStep::OnScratchComplete);
}

void ScratchToolStep::Play() {
    if (DraggableTool* tool = Tool()) tool->Appear();
}

void ScratchToolStep::OnScratchComplete() {
    OnCardComplete();
    if (DraggableTool* tool = Tool()) tool->Disappear();
    engine::StartTask(this, CompleteLater());
}

engine::Task ScratchToolStep::CompleteLater() {
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
}

}  // namespace MorviTransform
