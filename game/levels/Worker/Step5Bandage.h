#pragma once
// MorviTransform::Worker::Step5Bandage: the Worker level's last step. The bandage reaching its
// place (a template item bound to OnInteracStep5) plays the bandage sound and "bandage2" (the
// step-4 offer accepted) or "bandage" once; its "sound" event plays the bandage sound, "sound2"
// vibrates 50 ms; when it completes "idle12" / "idle11" loops and 1 s later the step completes
// (the level's last: the companion's ending follows). It acts once per play.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/companion/MorviStepCustom.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Worker {

class Step5Bandage : public MorviStepCustom {
    ENGINE_COMPONENT(Step5Bandage, "MorviTransform.Worker.Step5Bandage")
public:
    static constexpr float kCompleteDelay = 1.0f;
    static constexpr int kVibration = 50;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnInteracStep5();

private:
    engine::Task CompleteLater();

    engine::Ref<engine::SkeletonView> _characterWorker;
    engine::Ref<MorviSound> _bandageSound;
    bool _isBandaging = false;
};

}  // namespace MorviTransform::Worker
