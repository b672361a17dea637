#pragma once
// Step4Hammer: the Worker level's fourth step (a hammer, a second one behind an ad offer).
//   OnInteracHammer      the first hammer's hit: "hammer" once ("sound": the hammer sound and
//                        100 ms of vibration); then "idle9" looped, 0.5 s, the offer shows
//   OnClickAds           IsClickAds = true; the offered hammer shows
//   OnInteracHammerAds   its hit: "hammer2" once (the same event); then "idle10" looped, 1 s,
//                        the step completes
//   OnClickCloseAds      refused, or not offered since one was taken in this level:
//                        IsClickAds = false; 1 s; the step completes
// Each hit acts once per play. IsClickAds is class-wide (steps 5 and the companion read it) and
// every play writes it before it is read.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "game/core/companion/MorviStepAds.h"
#include "game/core/companion/MorviStepCustom.h"
#include "game/shell/audio/MorviSound.h"

class Step4Hammer : public MorviStepCustom {
    ENGINE_COMPONENT(Step4Hammer, "Step4Hammer")
public:
    static constexpr float kOfferDelay = 0.5f;
    static constexpr float kCompleteDelay = 1.0f;
    static constexpr int kVibration = 100;
    static bool IsClickAds;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Start() override;
    void OnDestroy() override;

    void OnInteracHammer();
    void OnInteracHammerAds();
    void OnClickAds();
    void OnClickCloseAds();

private:
    void PlayHit(const char* animation, const char* idle, engine::Task (Step4Hammer::*then)());
    engine::Task ShowOffer();
    engine::Task CompleteLater();

    engine::Ref<engine::SkeletonView> _characterWorker;
    engine::Ref<MorviStepAds> _stepAds;
    engine::Ref<engine::Node> _hammerAds;
    engine::Ref<MorviSound> _hammerSound;
    bool _isHit = false;
    bool _isHitAds = false;
    bool _isCompleting = false;
    bool _listening = false;
};
