#pragma once
// MorviTransform::Yellow_2::SyringeStep::SyringeStepController: the syringe step, a hold-to-play
// step whose syringe is first taken from a tray to the injection point. The tray slides in; any
// syringe on it over the first record's point is taken from the player and settles on TfStart
// (scale, turn and place in 0.2 s), hides, and the prick object shows: the record's injection is
// put on track 0 paused at its start, "Step_6_1_idle2" loops on track 1. Holding the prick object
// runs the injection with its sound; releasing pauses it under the idle again. From the
// injection's "syringe_end" event it plays to its end whether held or not; when it completes, the
// record's idle loops and the next record is marked (every syringe left on the tray may serve it;
// a used one does not come back). After the last record the tray leaves.

#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/levels/Yellow_2/PrickObject.h"
#include "game/levels/Yellow_2/Syringe.h"
#include "game/levels/Yellow_2/SyringeInfor.h"
#include "game/levels/Yellow_2/SyringeTray.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Yellow_2::SyringeStep {

class SyringeStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(SyringeStepController, "MorviTransform.Yellow_2.SyringeStep.SyringeStepController")
public:
    static constexpr const char* kPrickIdle = "Step_6_1_idle2";

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void StartStep() override;
    void Play() override;
    void CompleteStep() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsDoneAnimation() const { return _isDoneAnimation; }
    std::size_t InjectionsLeft() const { return _syringeInforList.size(); }

private:
    void SubcribeSyringeEvent(Syringe& syringe);
    void SubcribePrick();
    void OnSyringeDrag(const engine::Ref<Syringe>& syringe);
    void SetAndPausePrickAnimation(const std::string& prick);
    void ContinuePrickAnimation();
    void PlayIdle();
    void OnPrickBegin();
    void OnPrickEnd();
    void OnEventTrigger(engine::TrackEntry entry, const engine::EventData& e);
    void OnAnimationComplete(engine::TrackEntry entry);
    void RemoveHandlers();

    engine::Ref<MorviSound> _xylanhSound;
    engine::Ref<SyringeTray> _syringeTray;
    engine::Ref<PrickObject> _prickObject;
    std::vector<SyringeInfor> _syringeInforList;
    bool _isDoneAnimation = false;

    engine::EventToken _eventHandler = 0;
    engine::EventToken _completeHandler = 0;
};

}  // namespace MorviTransform::Yellow_2::SyringeStep
