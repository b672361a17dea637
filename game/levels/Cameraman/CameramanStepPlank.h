#pragma once
// CameramanStepPlank: three taps on the plank, then the flush handle. Each plank tap hides the
// plank, sets the bar to 20 per hit and plays animation "1", "2" or "3"; the punch sound and a
// vibration come after d1, the plank (or, after the third hit, the flush handle) returns after
// d2, and the third hit adds a 500 ms vibration and the rising sound 3 s after the tap:
//
//   hit   d1     d2
//   1     0.7 s  2.0 s
//   2     0.7 s  1.3 s
//   3     1.3 s  4.7 s
//
// The flush sets 100, plays animation "4" and finishes 3 s later. Disabling the step clears every
// listener of both buttons, template ones included.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"

class CameramanStepPlank : public GrellTransformStepController {
    ENGINE_COMPONENT(CameramanStepPlank, "CameramanStepPlank")
public:
    struct HitTiming {
        float d1;
        float d2;
    };
    // The timing of hit n (1, 2, then 3 for the third and any later one).
    static HitTiming TimingOf(int hit);
    static constexpr float kRiseDelay = 3.0f;
    static constexpr float kFlushFinishDelay = 3.0f;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Begin() override;

    void OnPlankClicked();
    void OnFlushButtonClicked();
    int CurrentHit() const { return _currentHit; }

private:
    void PlayTutorial();
    void BeginFlushStep();
    void PlayTutorialHitFlush();
    void StopTutorial();
    void OnCompleteHitAnimation();

    engine::Ref<engine::Button> _plank;
    engine::Ref<engine::Button> _flushButton;
    engine::Ref<engine::RectTransform> _tutorialHand;
    int _currentHit = 0;
    LoopingHand _hand;
};
