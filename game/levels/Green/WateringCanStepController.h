#pragma once
// MorviTransform::Green::WateringCanStep::WateringCanStepController: the last Green step, a
// hold-to-play step in the paused-animation form followed by the level's ending. A ring marks the
// head; the can slides in and, once there, the watering animation is set paused on track 0 with
// the idle over it on track 1. The can's spout over the head snaps it onto the watering place
// (local z 35, 0.2 s); then the water is held: pressed, the sound and the shower play and the
// watering animation runs on from where it stopped; released, both stop, the animation pauses
// and the idle shows again. When the watering animation completes the can hides, the character
// loops "idle11", and 1 s later the character fades out for the maze. Solved: the character fades
// back in after 0.5 s, "crane" plays and 2.867 s later the offer shows. Accepted: "smile_ad", then
// the final 1.5 s later; refused: the final at once. The final pauses the music, plays the final
// sound and loops "final"; 9.6 s later the step completes, which ends the level.
// Animation event "sound": a 100 ms vibration.

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/drag/WateringObject.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/core/dragface/PausedAnimation.h"
#include "game/core/dragface/StepOffer.h"
#include "game/core/maze/Maze.h"
#include "game/levels/Green/WateringCan.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Green::WateringCanStep {

class WateringCanStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(WateringCanStepController,
                     "MorviTransform.Green.WateringCanStep.WateringCanStepController")
public:
    static constexpr float kCanAngle = 35;
    static constexpr float kBeforeMaze = 1.0f;
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kFadeInDelay = 0.5f;
    static constexpr float kOfferAfterCrane = 2.867f;
    static constexpr float kSmileBeforeFinal = 1.5f;
    static constexpr float kFinalWait = 9.6f;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void CompleteStep() override;
    void OnDestroy() override;

    bool IsWatering() const { return !_paused.IsPaused(); }
    bool IsWatchingAds() const { return _isWatchingAds; }
    const StepOffer& Offer() const { return _offer; }

protected:
    // What follows the maze once the character fades back in: here the crane and, 2.867 s after
    // it starts, the offer. A level whose watering step ends otherwise replaces it (and shows the
    // offer itself with ShowOffer).
    virtual void PerformAfterMaze();
    // What PerformAfterMaze plays on the character (DeclarePlays adds it).
    virtual void DeclareAfterMazePlays(SkeletonPlays& plays) const { plays.Animations({"crane"}); }
    void ShowOffer() { _offer.Show(); }

private:
    void SubcribeWateringCanEvent();
    void OnCanDrag();
    void OnCanArrived();
    void ContinuePrickAnimation();
    void PlayIdle();
    void OnAnimationComplete(engine::TrackEntry entry);
    void OnAnimationEvent(engine::TrackEntry entry, const engine::EventData& e);
    engine::Task ShowMazeRoutine();
    void OnSolved();
    engine::Task OfferRoutine();
    void OnAcceptWatchAds();
    void OnRefuseWatchAds();
    engine::Task PerformFinal(float delay);
    engine::CanvasGroup* CharacterCanvasGroup() const;
    void RemoveCompleteHandler();
    void RemoveEventHandler();
    void LeaveSolved();

    engine::Ref<MorviSound> _finalSound;
    engine::Ref<MorviSound> _wateringSound;
    engine::Ref<WateringCan> _wateringCan;
    engine::Ref<WateringObject> _wateringObject;
    engine::Ref<engine::RectTransform> _rectWateringArea;
    engine::Ref<engine::RectTransform> _rectHead;
    engine::Ref<engine::ParticleSystemBase> _fxShower;
    std::string _wateringAnimationName;
    std::string _idleAnimationName;
    engine::Ref<Maze> _maze;
    engine::SpriteName _adsSprite;
    engine::Ref<engine::Node> _goCircle;

    PausedAnimation _paused;
    StepOffer _offer;
    bool _isSnapped = false;
    bool _isWatchingAds = false;
    engine::EventToken _completeHandler = 0;
    engine::EventToken _eventHandler = 0;
    engine::EventToken _solvedHandler = 0;
};

}  // namespace MorviTransform::Green::WateringCanStep
