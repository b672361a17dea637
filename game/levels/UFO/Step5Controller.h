#pragma once
// MorviTransform::UFO::Step5Controller: the last step. The player draws the left eyebrow with the
// pen; 0.5 s after it is done the first ad offer (the pen picture) shows. Accepted, the pen comes
// back for the right eyebrow, and 0.5 s after that one the maze shows; refused, the maze shows at
// once and the right eyebrow is never drawn. When the maze is solved the character comes back
// with "crane5" and then idles ("idle13") under the second offer (the mouth picture). Accepted,
// the sparkles play with "Sparkling" and "smile_final", after which the finale starts; refused,
// the finale starts at once. The finale pauses the music, loops "Finish" and "final" and
// completes the step (and so the level) 4 s later; it never stops the final loop itself.
//
// _adsIndex counts the answered offers: the first is always answered before the maze, the second
// after it. Every subscription (both eyebrow cards, both offer answers, the maze, the tool bar)
// is held while the step is enabled, that is for the whole level.

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/task/Task.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/core/steps/LastStepController.h"
#include "game/levels/UFO/Pen.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::UFO {

class Step5Controller : public LastStepController {
    ENGINE_COMPONENT(Step5Controller, "MorviTransform.UFO.Step5Controller")
public:
    static constexpr float kOfferDelay = 0.5f;
    static constexpr float kFinaleDuration = 4.0f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnSolvedMaze() override;

    int AdsIndex() const { return _adsIndex; }

private:
    void OnLeftEyebrowComplete();
    void OnRightEyebrowComplete();
    void OnAcceptWatchAds();
    void OnRefuseWatchAds();
    engine::Task ShowAdsLater(engine::SpriteName sprite);
    engine::Task ShowMazeLater();
    void ShowAds(const engine::SpriteName& sprite);
    void HideAds();
    void StartFinale();
    engine::Task PlayFinale();

    engine::Ref<SoundController> _soundController;
    engine::Ref<Pen> _pen;
    engine::Ref<ScratchCardTool> _leftEyebrow;
    engine::Ref<ScratchCardTool> _rightEyebrow;
    engine::Ref<engine::Node> _tutorialLeftEyebrow;
    engine::Ref<engine::Node> _tutorialRightEyebrow;
    engine::SpriteName _penSprite;   // the first offer's picture
    engine::SpriteName _mouthSpire;  // the second offer's picture
    engine::Ref<engine::UIParticleSystem> _sparklingFx;
    int _adsIndex = 0;
};

}  // namespace MorviTransform::UFO
