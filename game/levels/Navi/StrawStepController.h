#pragma once
// MorviTransform::Navi::StrawStep::StrawStepController: the straw step, a record-list hit step
// whose spots may be taken in any order. The first spot of _rectDirtyInforList, in list order,
// under the straw's tip takes the straw: it settles on the spot (scale, z turn and place in
// 0.2 s), hides with the spot's dirt, and the character plays the spot's cleaning animation and
// then its idle. While it cleans, "water" grows the spot's dirty water by its ScaleIncrease,
// "straw" plays the sucking sound and vibrates 60 ms, "water_straw" plays the liquid sound. When
// the cleaning animation completes the spot is done: with spots left the straw comes back (3
// frames, then the slide-in, no new reset position and no hand); with none left every dirty water
// fades out and the step completes.

#include <optional>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/dragface/RecordListHit.h"
#include "game/levels/Navi/DirtyObjectInfor.h"
#include "game/levels/Navi/Straw.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Navi::StrawStep {

class StrawStepController : public RecordListHit {
    ENGINE_COMPONENT(StrawStepController, "MorviTransform.Navi.StrawStep.StrawStepController")
public:
    static constexpr int kReturnFrames = 3;
    static constexpr int kStrawVibration = 60;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void CompleteStep() override;
    void OnDestroy() override;

    const std::vector<DirtyObjectInfor>& RectDirtyInforList() const { return _rectDirtyInforList; }
    const std::vector<DirtyObjectInfor>& DoneList() const { return _doneList; }
    const DirtyObjectInfor* CurrentDirtyInfor() const;

private:
    void SubcribeStrawEvent();
    void OnDrag();
    void OnEnd();
    void OnSettled();
    void OnEventTrigger(engine::TrackEntry entry, const engine::EventData& e);
    void OnAnimationComplete(engine::TrackEntry entry);
    engine::Task ReturnStraw();
    void RemoveHandlers();

    engine::Ref<MorviSound> _strawSound;
    engine::Ref<MorviSound> _liquidSound;
    engine::Ref<Straw> _straw;
    std::vector<DirtyObjectInfor> _rectDirtyInforList;
    std::vector<DirtyObjectInfor> _doneList;
    std::optional<std::size_t> _currentDirtyInfor;

    engine::EventToken _eventHandler = 0;
    engine::EventToken _completeHandler = 0;
};

}  // namespace MorviTransform::Navi::StrawStep
