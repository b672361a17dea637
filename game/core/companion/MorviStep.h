#pragma once
// MorviStep: a step of the companion-controller levels whose interaction is wired in the
// template: Play raises the step's own OnToolClick list (not the tool bar's class-wide event of
// the same name). StartStep also loops startIdleAnimation on the character when it is set. With
// hasZoomTransition off, the step neither zooms in on the tap nor zooms out when it starts.

#include "engine/core/EventList.h"
#include "game/core/steps/StepController.h"

class MorviStep : public MorviTransform::StepController {
    ENGINE_COMPONENT(MorviStep, "MorviStep")
public:
    engine::EventList<> OnToolClick;

    void Fields(engine::FieldVisitor& v) override;
    void CompleteStep() override;
    void StartStep() override;
    void ZoomInCharacter() override;
    void ZoomOutCharacter() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

private:
    engine::AnimationName startIdleAnimation;
    bool hasZoomTransition = true;
};
