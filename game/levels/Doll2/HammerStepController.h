#pragma once
// MorviTransform::Doll2::HammerStep::HammerStepController: the Doll2 hammer step, a single blow.
// The doll moves aside (anchored x 150 in 0.5 s) and the hammer comes from the left. Dragged onto
// _rectSlam, the hammer is taken from the player and carried to _tfInit in 0.2 s, hides and goes
// home at once (dragging stays off); the doll plays "hammer" (mix 0, "idle4" queued) and the
// step completes after the hammer animation's length. The "sound" event of the blow hides the
// broken lines (_goLineBodyList) and plays the slam; the handler is on the character from
// StartStep to CompleteStep, so later "sound" events do nothing here.

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/dragface/HammerAsideStep.h"
#include "game/levels/Doll2/Hammer.h"

namespace MorviTransform::Doll2::HammerStep {

class HammerStepController : public HammerAsideStep<Hammer> {
    ENGINE_COMPONENT(HammerStepController, "MorviTransform.Doll2.HammerStep.HammerStepController")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    bool IsBlowing() const { return _isBlowing; }

protected:
    void OnHammerDrag() override;
    void OnCharacterEvent(engine::TrackEntry entry, const engine::EventData& e) override;

private:
    engine::Task SlamRoutine();
    void PlayAnimation();
    float GetAnimationLength() const;

    engine::Ref<engine::RectTransform> _rectSlam;
    engine::Ref<engine::RectTransform> _tfInit;
    bool _isBlowing = false;
};

}  // namespace MorviTransform::Doll2::HammerStep
