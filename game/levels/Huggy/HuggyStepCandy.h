#pragma once
// HuggyStepCandy: the candy paints Huggy's lips back. The lip card is filled (wiped away) when the
// level is created and hidden; painting restores it, so the bar reads (1 - p) x 100 and reaches
// 100 only when the lips are whole again (the card then reads exactly 0). Then the "candy"
// animation plays and the step finishes 0.5 s later, hiding the card. The candy sound replays
// each clip length plus 0.4 s while painting; the candy's pivot follows the grab so the brush
// sits at its tip.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/task/Task.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"

class HuggyStepCandy : public GrellTransformStepController {
    ENGINE_COMPONENT(HuggyStepCandy, "HuggyStepCandy")
public:
    static constexpr float kSoundExtra = 0.4f;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Init(engine::SkeletonView* monsterSpine) override;
    void Begin() override;
    void Finish() override;

    void OnPickupCandy();
    void OnDropCandy();

private:
    engine::Task FillCard();
    void PlayTutorial();
    void StopTutorial();
    void SetInput(bool on);
    void OnPaintedFullLip();

    engine::Ref<UIDragAndDrop> _candy;
    engine::Ref<engine::ScratchManager> _lipSCM;
    engine::Ref<engine::RectTransform> _tutorialHand;
    engine::Ref<engine::RectTransform> _tutorialStartPoints;
    engine::Ref<engine::RectTransform> _tutorialEndPoints;
    engine::Ref<engine::RectTransform> _lipRectTransform;
    bool _isPaintingLip = false;
    float _paintingLipSoundLength = 0;
    float _paintingLipSoundTimer = 0;
    bool _done = false;
    LoopingHand _hand;
};
