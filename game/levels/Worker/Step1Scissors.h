#pragma once
// MorviTransform::Worker::Step1Scissors: the Worker level's first step. The scissors (a template
// item bound to OnInteracScissors) reach the rope: "cut_rope" once; its "sound" event plays the
// scissors sound, "sound2" drops the eyes back in place (local (0, 0, 0)) with the drop sound,
// each with 50 ms of vibration; when it completes "idle2" loops, the step completes and
// OnDoneStep1 is raised. A second trigger of the same play does nothing.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "game/core/companion/MorviStepCustom.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Worker {

class Step1Scissors : public MorviStepCustom {
    ENGINE_COMPONENT(Step1Scissors, "MorviTransform.Worker.Step1Scissors")
public:
    static constexpr int kVibration = 50;

    engine::EventList<> OnDoneStep1;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnInteracScissors();
    bool IsCutting() const { return _isCutting; }

private:
    void OnCutEvent(const std::string& name);
    void OnCutDone();

    engine::Ref<engine::SkeletonView> _characterWorker;
    engine::Ref<MorviSound> _scissorsSound;
    engine::Ref<MorviSound> _dropSound;
    engine::Ref<engine::RectTransform> _eyeLeft;
    engine::Ref<engine::RectTransform> _eyeRight;
    bool _isCutting = false;
};

}  // namespace MorviTransform::Worker
