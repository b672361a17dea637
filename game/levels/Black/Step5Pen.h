#pragma once
// MorviTransform::Black::Step5Pen: the Black level's last step (the wipe shape): the pen draws the
// tie on a drawing card. Two frames after the step wakes the card is filled at once (nothing of
// the tie shows) and its progress recomputed; the pen's rubbing restores it. The tap zooms the
// character to 1.0 and raises it by 200 (0.4 s); Play shows the group and both eyes. When the
// drawing is complete: 1 s, both eyes hide, the step completes (the level then raises
// OnLevelCompleted). ShowTutorialTie / StopTutorialTie (template-wired) pulse the tie hint's alpha
// to 1 and back in 0.5 s without end (InOutSine) / kill that pulse and hide the hint; the pulse
// also ends when the step is disabled. A card that is not awake yet two frames after the step
// (its group still hidden) is filled when Play shows the group.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/companion/WipeStep.h"

namespace MorviTransform::Black {

class Step5Pen : public WipeStep {
    ENGINE_COMPONENT(Step5Pen, "MorviTransform.Black.Step5Pen")
public:
    static constexpr float kCompleteDelay = 1.0f;
    static constexpr float kZoomInScale = 1.0f;
    static constexpr float kZoomInRise = 200;
    static constexpr float kTieFade = 0.5f;

    Step5Pen();
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDisable() override;
    void ZoomInCharacter() override;
    void Play() override;

    void ShowTutorialTie();
    void StopTutorialTie();

protected:
    void OnWiped() override;

private:
    engine::Task FillCardLater();
    bool FillCard();

    engine::Ref<engine::ScratchManager> _scratchCardManager;
    engine::Ref<engine::Node> _groupStep5;
    engine::Ref<engine::Node> _eyeLeft;
    engine::Ref<engine::Node> _eyeRight;
    engine::Ref<engine::Image> _tutorialTie;
    engine::TweenHandle _tweenFade;
    bool _isFilled = false;
};

}  // namespace MorviTransform::Black
