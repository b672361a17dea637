#pragma once
// MorviTransform::ScratchToolStep: a character-level step played with one dragged tool over one
// scratch card. Play slides the tool in; when the card reports completion, OnCardComplete runs
// (a level may start an animation there), the tool slides out and the step completes
// kCompleteDelay seconds of game time later (a wait that dies with the step).
//
// The level's step classes stay the registered types (templates name them and their fields):
// each keeps its own fields and hands them over through Card() and Tool().

#include "engine/task/Task.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/core/steps/StepController.h"

namespace MorviTransform {

class ScratchToolStep : public StepController {
    ENGINE_COMPONENT(ScratchToolStep, "MorviTransform.ScratchToolStep")
public:
    static constexpr float kCompleteDelay = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Play() override;

protected:
    // The card whose completion ends the step, and the tool that works it (either may be unset).
    virtual ScratchCardTool* Card() const = 0;
    virtual DraggableTool* Tool() const = 0;
    // The card has completed: runs before the tool leaves.
    virtual void OnCardComplete() {}

private:
    void OnScratchComplete();
    engine::Task CompleteLater();
};

}  // namespace MorviTransform
