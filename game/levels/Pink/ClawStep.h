#pragma once
// ClawStep: the Pink level's claw step, a MorviStep (its Play raises OnToolClick; the claw button
// and what it plays are wired in the template) whose zoom-in always happens, whatever
// hasZoomTransition says: the container's tweens are killed and it scales to 0.9 over 0.4 s. The
// character is not raised, so the claw coming down from the top meets it where it stands.

#include "game/core/companion/MorviStep.h"

class ClawStep : public MorviStep {
    ENGINE_COMPONENT(ClawStep, "ClawStep")
public:
    static constexpr float kZoomScale = 0.9f;

    void ZoomInCharacter() override;
};
