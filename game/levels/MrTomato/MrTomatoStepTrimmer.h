#pragma once
// MrTomatoStepTrimmer: the trimmer shaves the top of MrTomato's head. A drag event with the trim
// zone's pivot on the head counts only when the trimmer moved more than a fifteenth of the screen
// height since the last counted move; each counted move lowers the untrimmed picture's alpha by
// the frame time, with the bar at 100 x (1 - alpha), and at 98 the trim completes (alpha 0, bar
// 100). While held and trimming, the trimmer sound and the vibration replay on their count-downs;
// leaving the head stops them and the shavings at once.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"
#include "game/core/monster/ToolSoundCountDown.h"

class MrTomatoStepTrimmer : public GrellTransformStepController {
    ENGINE_COMPONENT(MrTomatoStepTrimmer, "MrTomatoStepTrimmer")
public:
    static constexpr float kSoundMargin = 0.3f;
    static constexpr float kDone = 98;
    // What one counted move takes off the picture's alpha: a 60-frames-a-second frame's time,
    // whatever the frame rate. Moves are counted by distance (more than a fifteenth of the screen
    // since the last one), so taking the frame's own time would make the same rub take four times
    // as long at 120 frames a second as at 30; as with the Sun's shower (which adds the frame's
    // time to a per-frame count), the step takes the same game time at any frame rate.
    static constexpr float kAlphaPerCountedMove = 1.0f / 60;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
    void Init(engine::SkeletonView* monsterSpine) override;
    void Begin() override;
    void Finish() override;

    void OnPickupTrimmer();
    void OnDraggingTrimmer(engine::Vector2 position);
    void OnDropTrimmer();
    bool IsTrimming() const { return _isTrimming; }

private:
    void PlayTutorial();
    void StopTutorial();
    void StopFx();

    engine::Ref<UIDragAndDrop> _trimmer;
    engine::Ref<engine::CanvasGroup> _lemonBefore;
    engine::Ref<engine::UIParticleSystem> _trimmerFx;
    engine::Ref<engine::RectTransform> _trimZone;
    engine::Ref<engine::RectTransform> _tutorialHand;
    engine::Ref<engine::RectTransform> _tutorialStartPoint;
    engine::Ref<engine::RectTransform> _tutorialEndPoint;
    engine::Ref<engine::RectTransform> _tutorialText;
    engine::Ref<engine::RectTransform> _lemonBeforeRectTrans;
    bool _isHoldingTrimmer = false;
    bool _isTrimming = false;
    bool _isTrimmerFxPlay = false;
    float _trimmerSoundLength = 0;
    ToolSoundCountDown _trimmerSound{AudioType::MrTomato_Trimmer, kSoundMargin};
    engine::Vector2 _lastTrimmerPos{0, 0};
    float _offset = 0;
    bool _done = false;
    bool _subscribed = false;
    LoopingHand _hand;
};
