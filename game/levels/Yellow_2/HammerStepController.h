#pragma once
// MorviTransform::Yellow_2::HammerStep::HammerStepController: the hammer step, a record-list hit
// step over _hammerSlamInforList, strictly in list order. The first record's marker shows; the
// hammer over its RectSlam is taken from the player, turns to the record's Angle and settles on
// TfStart (0.2 s), hides, is put unturned on TfEnd and the character plays the record's slam.
// Every "hammer" event plays the hammer sound. When the slam completes the record's idle loops;
// the next record's marker shows and the hammer shows again where it was put (TfEnd), draggable
// (a release glides it back to its first rest place). After the last record the hammer leaves.

#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "game/core/dragface/RecordListHit.h"
#include "game/levels/Yellow_2/Hammer.h"
#include "game/levels/Yellow_2/HammerSlamInfor.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Yellow_2::HammerStep {

class HammerStepController : public RecordListHit {
    ENGINE_COMPONENT(HammerStepController, "MorviTransform.Yellow_2.HammerStep.HammerStepController")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void StartStep() override;
    void Play() override;
    void CompleteStep() override;
    void OnDestroy() override;

    std::size_t BlowsLeft() const { return _hammerSlamInforList.size(); }

private:
    void SubcribeHammerEvent();
    void OnDrag();
    void OnEnd();
    void OnEventTrigger(engine::TrackEntry entry, const engine::EventData& e);
    void OnAnimationComplete(engine::TrackEntry entry);
    void RemoveHandlers();

    engine::Ref<MorviSound> _hammerSound;
    engine::Ref<Hammer> _hammer;
    std::vector<HammerSlamInfor> _hammerSlamInforList;

    engine::EventToken _eventHandler = 0;
    engine::EventToken _completeHandler = 0;
};

}  // namespace MorviTransform::Yellow_2::HammerStep
