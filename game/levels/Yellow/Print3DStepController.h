#pragma once
// MorviTransform::Yellow::Print3dStep::Print3DStepController: the 3D-pen step, a hold-to-play step
// whose hold object appears only once the pen has reached the wound.
//
// The pen slides in; dragged onto the wound (_rectPrint3DDetect over _rectWound) it is taken from
// the player, turns to -13 degrees and settles on _tfPenBeginMoveing in 0.2 s, then hides, and the
// printing object takes its place. The printing animation (_printAnimationName) waits paused at
// its start; holding the printing object runs it with the printing sound, releasing freezes it
// where it is under the idle on track 1 (_idleAnimationName) and the object jumps home. At the
// animation's "complete" event the object is taken away and the animation plays to its end by
// itself; when it completes the character loops "idle4" and the step completes.

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/core/dragface/PausedAnimation.h"
#include "game/levels/Yellow/Print3D.h"
#include "game/levels/Yellow/PrintingObject.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Yellow::Print3dStep {

class Print3DStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(Print3DStepController, "MorviTransform.Yellow.Print3dStep.Print3DStepController")
public:
    static constexpr float kPenAngle = -13;
    static constexpr const char* kCompleteEvent = "complete";

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnDestroy() override;

    bool IsIdlePlaying() const { return _paused.IsPaused(); }

private:
    void SubcribePrint3DEvent();
    void OnPenDrag();
    void OnPenReached();
    void SetAndPausePrintAnimation();
    void ContinuePrintAnimation();
    void PlayIdle();
    void OnPrintPress();
    void OnPrintRelease();
    void OnAnimationEvent(engine::TrackEntry entry, const engine::EventData& e);
    void OnAnimationComplete(engine::TrackEntry entry);
    void RemoveHandlers();

    engine::Ref<engine::RectTransform> _tfPenBeginMoveing;
    engine::Ref<MorviSound> _morviSound;
    engine::Ref<Print3D> _print3d;
    engine::Ref<PrintingObject> _printingObject;
    engine::Ref<engine::RectTransform> _rectPrint3DDetect;
    engine::Ref<engine::RectTransform> _rectWound;
    std::string _printAnimationName;
    std::string _idleAnimationName;

    PausedAnimation _paused;
    engine::EventToken _eventHandler = 0;
    engine::EventToken _completeHandler = 0;
};

}  // namespace MorviTransform::Yellow::Print3dStep
