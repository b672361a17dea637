#pragma once
// MorviTransform::Green::AxeStep::AxeStepController: the first Green step, a record-list hit step.
// The axe slides in while the character plays "hammer1" and then waits in "idle2"; the blade over
// the first cut's rectangle takes the axe to the cut's start, hides it and plays the cut. When the
// cut completes the axe is put on the cut's end at once, the cut's loop plays and the next cut
// waits (the axe glides home); after the last cut the step completes and the axe stays hidden.
// Animation event "hammer": the axe sound.

#include <vector>

#include "engine/base/Ref.h"
#include "game/core/dragface/RecordListHitStep.h"
#include "game/levels/Green/Axe.h"
#include "game/levels/Green/AxeCutInfor.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Green::AxeStep {

class AxeStepController : public RecordListHitStep {
    ENGINE_COMPONENT(AxeStepController, "MorviTransform.Green.AxeStep.AxeStepController")
public:
    // The axe is put on a cut's end at once (a 0-s move, landing at the next tween update).
    AxeStepController() { _endMoveTime = 0; }
    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    int RecordsLeft() const override { return static_cast<int>(_axeCutInforList.size()); }

protected:
    HitRecord FirstRecord() override;
    void PopFirstRecord() override;
    RyxDrag::DragByInterface* Tool() override { return _axe.Get(); }
    engine::RectTransform* ToolDetect() override { return _axe ? _axe->RectDetect() : nullptr; }
    void SubscribeTool() override { SubcribeAxeEvent(); }
    void OnRecordEvent(engine::TrackEntry entry, const engine::EventData& e) override;

private:
    void SubcribeAxeEvent();

    engine::Ref<MorviSound> _axeSound;
    engine::Ref<Axe> _axe;
    std::vector<AxeCutInfor> _axeCutInforList;
};

}  // namespace MorviTransform::Green::AxeStep
