#pragma once
// MorviTransform::Yellow_2::MagnifyingGlassStep::MagnifyingGlassStepController: the last Yellow_2
// step. The lens held over the first eye of _eyeInforList grows it: the eye's growth animation
// runs on track 0 while the lens stays on the eye (stretch sound on), and pauses where it stands
// with the eye's idle on track 1 when the lens leaves or is released; putting it back resumes it
// from the same point. At the growth's "step10" event the glass is done: it leaves to the right
// even while held and the eye finishes growing by itself. When the growth completes, the eye's
// done animation plays once and, while an eye remains, the ad offer proposes it: accepted, the
// glass slides in again for the second eye; refused (or after the second eye), 0.5 s later the
// character fades out and the maze opens. Once it is solved the character fades back and the
// ending plays: 0.8 s the crane with the claw sound ("crane2" then "final2" when the offer was
// accepted, "crane" then "final" when not; the music pauses when the crane completes), 2.2665 s
// the claw sound stops with a 60 ms vibration, 2.4665 s the claw sound again, 3.733 s the final
// sound, 13.333 s the step completes and the level ends.
//
// The offer is answered once (StepOffer leaves both events at the first answer), so the template
// holds exactly two eyes: a third would wait for an answer that never comes. The validator says
// so.

#include <utility>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/core/dragface/StepOffer.h"
#include "game/core/maze/Maze.h"
#include "game/levels/Yellow_2/EyeInfor.h"
#include "game/levels/Yellow_2/MagnifyingGlass.h"
#include "game/shell/audio/MorviSound.h"
#include "game/shell/screens/UIScreenAdsTool.h"

namespace MorviTransform::Yellow_2::MagnifyingGlassStep {

class MagnifyingGlassStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(MagnifyingGlassStepController,
                     "MorviTransform.Yellow_2.MagnifyingGlassStep.MagnifyingGlassStepController")
public:
    static constexpr std::size_t kEyes = 2;
    static constexpr float kGlassOffset = 1000;
    static constexpr float kBeforeMaze = 0.5f;
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kFadeBackDelay = 0.5f;
    static constexpr float kBeforeCrane = 0.8f;
    static constexpr float kClawFirst = 1.4665f;
    static constexpr float kClawPause = 0.2f;
    static constexpr float kClawSecond = 1.2665f;
    static constexpr float kFinalWait = 9.6f;
    static constexpr int kClawVibration = 60;

    void Fields(engine::FieldVisitor& v) override;
    void CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void StartStep() override;
    void Play() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsScalingEye() const { return _isScalingEye; }
    bool IsWatchingAds() const { return _isWatchingAds; }
    std::size_t EyesLeft() const { return _eyeInforList.size(); }
    const StepOffer& Offer() const { return _offer; }

private:
    void SubcribeGlassEvent();
    void OnDrag();
    void OnEnd();
    void DoScaleEye();
    void SetAndPausePrintAnimation(const std::string& animation);
    void StopScale();
    void OnEventTrigger(engine::TrackEntry entry, const engine::EventData& e);
    void OnAnimationComplete(engine::TrackEntry entry);
    void OnAcceptWatchAds();
    void OnRefuseWatchAds();
    engine::Task PerformDoneStep();
    void OnSolved();
    engine::Task PerformFinalAnimation();
    void RemoveHandlers();

    engine::Ref<MorviSound> _stretchSound;
    engine::Ref<MorviSound> _clawSound;
    engine::Ref<MorviSound> _finalSound;
    engine::Ref<MagnifyingGlass> _magnifyingGlass;
    std::vector<EyeInfor> _eyeInforList;
    engine::Ref<Maze> _maze;
    bool _isScalingEye = false;
    bool _isWatchingAds = false;
    bool _isSetAnimiationFirstFrame = false;
    engine::SpriteName _adsSprite;
    engine::Ref<UIScreenAdsTool> _adsScreen;
    engine::Ref<engine::RectTransform> rectGlass;
    engine::Ref<engine::CanvasGroup> charCanvasGroup;

    StepOffer _offer;
    engine::EventToken _solvedHandler = 0;
    engine::EventToken _eventHandler = 0;
    engine::EventToken _completeHandler = 0;
};

}  // namespace MorviTransform::Yellow_2::MagnifyingGlassStep
