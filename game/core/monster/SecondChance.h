#pragma once
// SecondChance: the link of a second-chance step to the earlier step of its level that it gives
// the player another try at. The step's OnStepFinish handler calls CopyResult: when the finished
// index is the linked step's, the step takes over the linked step's IsSuccess as it is at that
// moment (true when it was played, false when its offer was refused), so the level skips the
// second chance after a success. When played, the second chance marks itself and the linked step
// successful (MarkBoth), so the judge counts neither.
//
// A missing link is a template fault: logged when the step is enabled; the step then copies and
// marks nothing.

class GrellTransformStepController;

class SecondChance {
public:
    static void CopyResult(GrellTransformStepController& self, const GrellTransformStepController* linked,
                           int stepIndex);
    static void MarkLinked(GrellTransformStepController* linked);
    // Logs the missing link; returns whether the link is set.
    static bool CheckLink(const GrellTransformStepController& self,
                          const GrellTransformStepController* linked);
};
