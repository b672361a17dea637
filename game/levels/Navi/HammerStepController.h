#pragma once
// MorviTransform::Navi::HammerStep::HammerStepController: the hammer step, a record-list hit step
// with a single record (_hammerSlamInfor). The character holds out a tray ("tray", then "idle6");
// the hammer's head over RectSlam takes the hammer: it settles (scale and place in 0.2 s), hides,
// the spin sound plays and the character plays the slam animation and then its idle. The first
// "hammer" event plays the hammer sound and vibrates 100 ms; the thorns (_goThornList, cut and
// burned by the next steps) show 3.2 s after the blow starts; the step completes when the slam
// animation completes.

#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "game/core/dragface/RecordListHit.h"
#include "game/levels/Navi/Hammer.h"
#include "game/levels/Navi/HammerSlamInfor.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Navi::HammerStep {

class HammerStepController : public RecordListHit {
    ENGINE_COMPONENT(HammerStepController, "MorviTransform.Navi.HammerStep.HammerStepController")
public:
    static constexpr float kThornDelay = 3.2f;
    static constexpr int kHammerVibration = 100;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnDestroy() override;

private:
    void SubcribeHammerEvent();
    void OnDrag();
    void OnEnd();
    engine::Task PerformSlamAnimation();
    void OnEventTrigger(engine::TrackEntry entry, const engine::EventData& e);
    void OnAnimationComplete(engine::TrackEntry entry);
    void RemoveHandlers();

    engine::Ref<MorviSound> _hammerSound;
    engine::Ref<MorviSound> _hammerSpinSound;
    engine::Ref<Hammer> _hammer;
    HammerSlamInfor _hammerSlamInfor;
    std::vector<engine::Ref<engine::Node>> _goThornList;
    bool _isSlammed = false;

    engine::EventToken _eventHandler = 0;
    engine::EventToken _completeHandler = 0;
};

}  // namespace MorviTransform::Navi::HammerStep
