#pragma once
// MorviTransform::Green::TweezersStep::TweezersStepController: the second Green step, a
// record-list hit step. A ring marks the current lips record; the tweezers' tips over its
// rectangle hide the ring and take the tweezers to the record's start, turning to its angle; there
// they hide and the adjust animation plays. When it completes the tweezers move to the record's
// end in 0.2 s, the record's loop plays, and the next ring shows while the tweezers reappear, turn
// back to z 23 and glide home; after the last record the step completes, the tweezers hidden.
// Animation event "sound": the tweezers sound.

#include <vector>

#include "engine/base/Ref.h"
#include "game/core/dragface/RecordListHitStep.h"
#include "game/levels/Green/LipsAdjustmentInfor.h"
#include "game/levels/Green/Tweezers.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Green::TweezersStep {

class TweezersStepController : public RecordListHitStep {
    ENGINE_COMPONENT(TweezersStepController, "MorviTransform.Green.TweezersStep.TweezersStepController")
public:
    static constexpr float kRestAngle = 23;

    TweezersStepController() { _endMoveTime = kSnapDuration, _restAngle = kRestAngle; }

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    int RecordsLeft() const override { return static_cast<int>(_lipsAdjustmentInforList.size()); }

protected:
    HitRecord FirstRecord() override;
    void PopFirstRecord() override;
    RyxDrag::DragByInterface* Tool() override { return _tweezers.Get(); }
    engine::RectTransform* ToolDetect() override { return _tweezers ? _tweezers->RectDetect() : nullptr; }
    void SubscribeTool() override { SubcribeTweezersEvent(); }
    void OnRecordEvent(engine::TrackEntry entry, const engine::EventData& e) override;

private:
    void SubcribeTweezersEvent();

    engine::Ref<MorviSound> _tweezerSound;
    engine::Ref<Tweezers> _tweezers;
    std::vector<LipsAdjustmentInfor> _lipsAdjustmentInforList;
};

}  // namespace MorviTransform::Green::TweezersStep
