#pragma once
// MorviTransform::Doll2::HammerStep::HammerStepController: the Doll2 hammer step, a single blow.
// The doll moves aside (anchored x 150 in 0.5 s) and the hammer comes from the left. Dragged onto
// _rectSlam, the hammer is taken from the player and carried to _tfInit in 0.2 s, hides and goes
// home at once (dragging stays off); the doll plays "hammer" (mix 0, "idle4" queued) and the
// step completes after the hammer animation's length. The "sound" event of the blow hides the
// broken lines (_goLineBodyList) and plays the slam; the handler is on the character from
// StartStep to CompleteStep, so later "sound" events do nothing here.

#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/levels/Doll2/Hammer.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Doll2::HammerStep {

class HammerStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(HammerStepController, "MorviTransform.Doll2.HammerStep.HammerStepController")
public:
    static constexpr float kAsideX = 150;
    static constexpr float kAsideTime = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void StartStep() override;
    void Play() override;
    void CompleteStep() override;
    void OnDestroy() override;

    bool IsBlowing() const { return _isBlowing; }
    bool IsListeningToEvents() const { return _eventHandler != 0; }

private:
    void SubcribeHammerEvent();
    void OnDrag();
    engine::Task SlamRoutine();
    void PlayAnimation();
    float GetAnimationLength() const;
    void EventTrigger(engine::TrackEntry entry, const engine::EventData& e);
    void RemoveEventTrigger();

    engine::Ref<MorviSound> _slamSound;
    engine::Ref<Hammer> _hammer;
    engine::Ref<engine::RectTransform> _rectSlam;
    engine::Ref<engine::RectTransform> _tfInit;
    std::vector<engine::Ref<engine::Node>> _goLineBodyList;
    bool _isBlowing = false;
    engine::EventToken _eventHandler = 0;
};

}  // namespace MorviTransform::Doll2::HammerStep
