#pragma once
// MorviTransform::Dorn::Step3Pliers: the Dorn level's third step (the pliers pull the bolt out of
// the head). Play shows its group; the pliers (a trigger tool in the template) call OnInteractable
// at their hit: the group hides and "tong" plays once (its "sound" event plays _soundBrain with
// 100 ms of vibration); when it ends "idle" plays (not looped), the step completes and
// ResetPosition runs. OnInteractable acts once. The tap keeps the container at 1.0 and moves the
// character by (-200, +250); ResetPosition brings it to (150, 250).

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "game/core/companion/MorviStepCustom.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Dorn {

class Step3Pliers : public MorviStepCustom {
    ENGINE_COMPONENT(Step3Pliers, "MorviTransform.Dorn.Step3Pliers")
public:
    static constexpr int kVibration = 100;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override {
        MorviStepCustom::DeclarePlays(plays);
        plays.Animations({"tong", "idle"});
    }
    void ZoomInCharacter() override;
    void ResetPosition();
    void OnInteractable();

private:
    engine::Ref<engine::SkeletonView> _characterDorn;
    engine::Ref<MorviSound> _soundBrain;
    bool _isInteracted = false;
};

}  // namespace MorviTransform::Dorn
