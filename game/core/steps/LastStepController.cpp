/*
 * Extends a character step with a maze that takes the character's place until it is solved. The
 * maze handler is added and removed with the step's enabled state, next to the base class's
 * tool-bar handler.
 */
#include "game/core/steps/LastStepController.h"

#include "engine/core/Node.h"

void LastStepController::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.RequiredField("_maze", _maze);  // the final step shows and waits for this maze
    v.Method("ShowMaze", &LastStepController::ShowMaze);
}

void LastStepController::OnEnable() {
    // Without the base call the step would not hear the tap on its tool slot.
    StepController::OnEnable();
    if (_maze) _maze->Solved.Add(this, &LastStepController::OnSolvedMaze);
}

void LastStepController::OnDisable() {
    StepController::OnDisable();
    if (_maze) _maze->Solved.Remove(this, &LastStepController::OnSolvedMaze);
}

void LastStepController::ShowMaze() {
    if (_skeletonGraphic) _skeletonGraphic->GetNode().SetActive(false);
    if (_maze) _maze->Show();
}

void LastStepController::OnSolvedMaze() {
    if (_skeletonGraphic) _skeletonGraphic->GetNode().SetActive(true);
}
