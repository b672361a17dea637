#pragma once
// MorviTransform::Sun::Step5Controller: the last step. The character moves to the centre (its
// anchored Y to 0 in 0.75 s) and the first triangle is offered: the waiting triangle and the
// attach button show, the triangle punches. A tap hides both and runs the attach animation
// ("Step_10_1".."Step_10_7", then "Step_10_8", mix 0, "Attach" and a 100 ms vibration 0.25 s
// later). When it completes, the count before the increment decides:
//
//   count  loops          then
//   0-2    "Step_10_N_2"  next triangle
//   3      "Step_10_4_2"  the ad offer (_adsIcon): accept -> next triangle, refuse -> finished
//   4-6    "Step_10_N_2"  next triangle
//   7      "Step_11"      finished, all eight attached
//
// Finished: the character moves down (anchored Y -460 in 1 s), 2 s later the maze shows. Solved,
// "Claw" plays with "Step_13_gan_eye" (or "Step_13_no_ads_gan_eye"), vibrating 100 ms on each
// "sound" event; 0.5 s after it the music pauses, "Finish" loops and "Step_13" (or
// "Step_13_no_ads") is queued looped; 10 s later the character is laid out for the finish screen
// and the step (the level) completes.
//
// The button stays hidden while an attach animation plays, so it cannot be tapped twice. The
// offer answers are heard while the step is enabled, that is for the whole level.

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/core/steps/LastStepController.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Sun {

class Step5Controller : public LastStepController {
    ENGINE_COMPONENT(Step5Controller, "MorviTransform.Sun.Step5Controller")
public:
    static constexpr int kTriangleCount = 8;
    static constexpr int kOfferAfter = 4;  // triangles attached before the offer
    static constexpr float kRiseDuration = 0.75f;
    static constexpr float kLowerY = -460;
    static constexpr float kLowerDuration = 1.0f;
    static constexpr float kMazeDelay = 2.0f;
    static constexpr float kAttachDelay = 0.25f;
    static constexpr float kFinaleDelay = 0.5f;
    static constexpr float kFinaleDuration = 10.0f;
    static constexpr float kFinishScale = 0.8f;
    static constexpr float kFinishY = 830;

    // The attach animation for a count of attached triangles, and the loop that follows it.
    static const char* AttachAnimation(int count);
    static const char* AttachedLoop(int count);

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void ZoomInCharacter() override {}
    void ZoomOutCharacter() override {}
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnSolvedMaze() override;

    void OnAttachTriangle();

    int TriangleAttachedCount() const { return _triangleAttachedCount; }
    bool IsCompletedFully() const { return _isCompletedFully; }

private:
    void NexTriangle();
    void OnAttachComplete();
    void OnAcceptWatchAds();
    void OnRefuseWatchAds();
    void FinishDecoration(bool isCompletedFully);
    engine::Task PlayFinishDecoration(bool isCompletedFully);
    engine::Task PlayFinale();
    engine::RectTransform* CharacterRect() const;

    engine::Ref<engine::Button> _attachButton;
    engine::Ref<engine::RectTransform> _triangleTemp;
    engine::Ref<SoundController> _soundController;
    engine::SpriteName _adsIcon;
    int _triangleAttachedCount = 0;
    bool _isCompletedFully = false;
    bool _offerOpen = false;
};

}  // namespace MorviTransform::Sun
