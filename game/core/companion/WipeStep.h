#pragma once
// WipeStep: a step whose tool wipes scratch cards (a DragWithScratchableCustom on the tool's
// object). When the object starts it listens to the tool's OnScratchComplete; at completion it
// waits _completeDelay seconds of game time (bound to the step) and runs OnWiped, which completes
// the step (a level's step adds its own ending). Play shows _groupStep when set.
//
// StainProgress is the progress listener of the same shape: the stain image's alpha follows the
// wiped fraction, and is full once the fraction reaches the tool's done threshold.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragWithScratchableCustom.h"
#include "game/core/steps/StepController.h"

class WipeStep : public MorviTransform::StepController {
    ENGINE_COMPONENT(WipeStep, "WipeStep")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Play() override;
    void OnScratchComplete();

protected:
    virtual void OnWiped();
    engine::Task WipedRoutine();

    engine::Ref<DragWithScratchableCustom> _dragWithScratchableCustom;
    engine::Ref<engine::Node> _groupStep;
    float _completeDelay = 0;
    bool _wiped = false;
};

class StainProgress : public engine::Component {
    ENGINE_COMPONENT(StainProgress, "StainProgress")
public:
    static constexpr float kProgressEraseDone = 0.95f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void CheckProgress(float progress);

private:
    engine::Ref<DragWithScratchableCustom> _scratchCardProgress;
    engine::Ref<engine::Image> _stains;
};
