#pragma once
// ScratchToolStep: the towel and pen steps of Jumbo and Nabnab, a dragged tool over a scratch
// card. Picking the tool up switches the card's input on (dropping, finishing and completing
// switch it off) and starts the tool sound; every held frame the step reads the card's progress p
// (0 to 1; the engine's card reads exactly 0 when whole and exactly 1 when wiped) into Progress =
// p x 100 and completes at its threshold. The level classes give the threshold, the sound and
// vibration pace, what Begin shows and what completion hides:
//
//   towel  count-up of Jumbo_Swipe, replayed each clip length with a 100 ms vibration; the towel's
//          dirt picture fades in (alpha p x inkScale).
//   pen    Nabnab_Brush at once on pick-up, replayed each clip length; a vibration once a second.
//
// The work on the card stays between holds; the second stage continues the first stage's card.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"

class ScratchToolStep : public GrellTransformStepController {
public:
    enum class Tool { Towel, Pen };

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Init(engine::SkeletonView* monsterSpine) override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    void OnPickupTool();
    void OnDropTool();
    bool IsWorking() const { return _working; }
    // The card's progress, 0 to 1 (0 without a card).
    float CardProgress() const;

protected:
    ScratchToolStep(Tool tool, float threshold, float inkScale, bool hasSurfaceField)
        : _tool(tool), _threshold(threshold), _inkScale(inkScale), _hasSurfaceField(hasSurfaceField) {}

    // What the level class does when the threshold is reached (then it calls Finish).
    virtual void Complete() = 0;

    void SetInput(bool on);
    void PlayTutorial();
    void StopTutorial();
    void StopWork();
    void ShowCard(bool shown);
    void PlayChangeNextFrame();

    engine::Ref<engine::ScratchManager> _bodySCM;
    engine::Ref<engine::ScratchSurface> _bodyScratchCard;
    engine::Ref<UIDragAndDrop> _tool_;
    engine::Ref<engine::CanvasGroup> _towelInk;
    engine::Ref<engine::RectTransform> _tutorialHand;
    engine::Ref<engine::RectTransform> _tutorialStartPoint;
    engine::Ref<engine::RectTransform> _tutorialEndPoint;
    bool _done = false;

private:
    engine::ScratchSurface* Surface() const;

    Tool _tool;
    float _threshold;
    float _inkScale;
    bool _hasSurfaceField;
    bool _working = false;
    float _soundTimer = 0;
    float _vibrateTimer = 0;
    float _soundLength = 0;
    LoopingHand _hand;
};
