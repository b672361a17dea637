#pragma once
// LastStepController: base of the final steps of character levels that end in the path-choice
// maze. While enabled it listens to the maze's Solved as well as to the tool bar. ShowMaze hides
// the character and shows the maze; OnSolvedMaze shows the character again. Derived steps play
// their final animation after it and then CompleteStep, which, being the last step's, leads the
// level to its finish screen.

#include "engine/base/Ref.h"
#include "game/core/maze/Maze.h"
#include "game/core/steps/StepController.h"

class LastStepController : public MorviTransform::StepController {
    ENGINE_COMPONENT(LastStepController, "LastStepController")
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void ShowMaze();
    virtual void OnSolvedMaze();

protected:
    engine::Ref<Maze> _maze;
};
