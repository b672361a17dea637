#pragma once
// MorviTransform::Red::Step4Controller: the crane step and the level's one ad offer. Play sounds
// "Crane" and runs "crane" (a 100 ms vibration at each "claw" event); when it completes the
// character loops "idle8" and the offer opens with the claw's picture. Accepting marks the ad as
// watched, sounds "Crane", closes the offer and runs "crane2" (the claw brings the right eye,
// vibrating at "claw"); after it the character loops "idle9" and the step completes. Refusing
// completes the step at once and closes the offer.
//
// The answers are heard while the step is enabled (the whole level); an answer with no offer of
// this step open is ignored, so a stray answer can neither mark the ad watched nor replay the claw.

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Red {

class Step4Controller : public StepController {
    ENGINE_COMPONENT(Step4Controller, "MorviTransform.Red.Step4Controller")
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    bool IsWatchedAds() const { return _isWatchedAds; }

private:
    void OnCraneComplete();
    void OnAcceptWatchAds();
    void OnRefuseWatchAds();
    engine::TrackEntry PlayClawAnimation(const char* animationName);

    bool _isWatchedAds = false;
    engine::Ref<SoundController> _soundController;
    engine::SpriteName _clawSprite;
    bool _offerOpen = false;
};

}  // namespace MorviTransform::Red
