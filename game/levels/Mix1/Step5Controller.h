#pragma once
// MorviTransform::Mix1::Step5Controller: the last step. The pastry bag pipes cream onto the left
// eye ("cream", mix 0, "Cake" and 100 ms at each "sound" event); then the ad offer shows the bag's
// picture. Accepted, the bag comes back for the right eye ("cream2"), after which the eyes are
// done; refused, the eyes are done at once and the right eye stays bare. Eyes done: 1.5 s later
// the maze shows. Solved: the character is back; 1 s later the container shrinks to 0.9 in 0.4 s,
// "Claw" plays, a 100 ms vibration follows 1 s later and the crane brings the decoration
// ("crane2" with the accepted offer, else "crane"). Then the finale: the music pauses, "Final"
// loops with "final2" (accepted) or "final", and the step, and so the level, completes 9.6 s later.
//
// Both offer answers are listened to for as long as the step is enabled, that is the whole level.

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/task/Task.h"
#include "game/core/steps/LastStepController.h"
#include "game/levels/Mix1/PastryBag.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Mix1 {

class Step5Controller : public LastStepController {
    ENGINE_COMPONENT(Step5Controller, "MorviTransform.Mix1.Step5Controller")
public:
    static constexpr float kMazeDelay = 1.5f;
    static constexpr float kCraneDelay = 1.0f;
    static constexpr float kCraneScale = 0.9f;
    static constexpr float kCraneScaleDuration = 0.4f;
    static constexpr float kClawVibrationDelay = 1.0f;
    static constexpr float kFinaleDuration = 9.6f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnSolvedMaze() override;

    bool IsWatchAds() const { return _isWatchAds; }

private:
    void OnHitLeftEye();
    void OnHitRightEye();
    void OnAcceptWatchAds();
    void OnRefuseWatchAds();
    void HideAds();
    void EyesDone();
    engine::Task ShowMazeLater();
    engine::Task PlayCrane();
    engine::Task PlayFinale();

    engine::Ref<PastryBag> _pastryBag;
    engine::SpriteName _adsToolSprite;
    engine::Ref<SoundController> _soundController;
    bool _isWatchAds = false;
};

}  // namespace MorviTransform::Mix1
