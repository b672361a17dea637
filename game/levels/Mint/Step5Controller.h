#pragma once
// MorviTransform::Mint::Step5Controller: the last step. The player injects the body with the
// syringe ("syringe1"; at its "sound2" event "Success" and a 50 ms vibration); when that completes
// the character loops "idle8" under the ad offer (the syringe picture). Accepted, the syringe pops
// back for the head ("syringe2", then "idle9") and the maze follows; refused, the maze shows at
// once. When the maze is solved the crane brings the character back ("crane2" after an accepted
// offer, else "crane") with "Claw" and a 100 ms vibration 1 s later; then the finale pauses the
// music, loops "Finish" and "final2"/"final" (mix 0), raises OnFinish 8 s later and completes the
// step, and so the level.
//
// The offer screen is driven directly (LoadSprite, OnShow, OnHide), not through the screen
// registry; it is taken from the registry in Play when the template leaves it unset. Every
// subscription (both hits, both offer answers, the maze, the tool bar) is held while the step is
// enabled, that is for the whole level.

#include "engine/base/Ref.h"
#include "engine/core/EventList.h"
#include "engine/core/Fields.h"
#include "engine/task/Task.h"
#include "game/core/steps/LastStepController.h"
#include "game/levels/Mint/Syringe.h"
#include "game/shell/audio/SoundController.h"

class UIScreenAdsTool;

namespace MorviTransform::Mint {

class Step5Controller : public LastStepController {
    ENGINE_COMPONENT(Step5Controller, "MorviTransform.Mint.Step5Controller")
public:
    static constexpr float kFinaleDuration = 8.0f;
    static constexpr float kClawVibrationDelay = 1.0f;

    engine::EventList<> OnFinish;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnSolvedMaze() override;

    bool IsWatchedAds() const { return _isWatchedAds; }

private:
    void OnHitBody();
    void OnHitHead();
    void OnAcceptWatchAds();
    void OnRefuseWatchAds();
    void TakeAdsToolScreen();
    engine::Task PlayFinale();

    engine::Ref<Syringe> _syringe;
    engine::SpriteName _syringeIconSprite;
    engine::Ref<SoundController> _soundController;
    bool _isWatchedAds = false;
    engine::Ref<UIScreenAdsTool> _adsToolScreen;
};

}  // namespace MorviTransform::Mint
