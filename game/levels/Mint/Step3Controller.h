#pragma once
// MorviTransform::Mint::Step3Controller: the hold-to-draw step. Play plays "draw"; when it
// completes, "draw2" is set and paused at once and the draw button and its tutorial hand show.
// While the button is held "draw2" runs (looped "Draw"); released, it freezes where it is, and the
// next press goes on from the same track time. At the animation's "complete" event the sound
// stops and the button hides for good (the animation runs to its end if it was running); when
// "draw2" completes the character loops "idle6" and the step completes.
//
// The button's PointerDown and PointerUp are heard from Play on, for the level's life.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/drag/UIHold.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Mint {

class Step3Controller : public StepController {
    ENGINE_COMPONENT(Step3Controller, "MorviTransform.Mint.Step3Controller")
public:
    static constexpr const char* kCompleteEvent = "complete";

    void Fields(engine::FieldVisitor& v) override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

private:
    void OnDrawComplete();
    void OnDrawEvent(const std::string& name);
    void OnPointerDown();
    void OnPointerUp();

    engine::Ref<SoundController> _soundController;
    engine::Ref<UIHold> _drawButton;
    engine::Ref<engine::Node> _tutorialHand;
};

}  // namespace MorviTransform::Mint
