#pragma once
// JumboStepDrawMouth: the pencil draws Jumbo's mouth along a guide line. The mouth card is filled
// (wiped away) when the level is created and hidden; drawing restores it, and each drag event
// sets the bar to (1 - p) x 100; at 98 it is set to 100 and the step finishes.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/task/Task.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"

class JumboStepDrawMouth : public GrellTransformStepController {
    ENGINE_COMPONENT(JumboStepDrawMouth, "JumboStepDrawMouth")
public:
    static constexpr float kDone = 98;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(engine::SkeletonView* monsterSpine) override;
    void Begin() override;
    void Finish() override;

    void OnPickupPencil();
    void OnDropPencil();
    void OnDraggingPencil(engine::Vector2 position);
    // For the level template to bind; no operation of the step calls it.
    void OnDrawComplete();

private:
    engine::Task FillCard();
    void PlayTutorial();
    void StopTutorial();
    void SetInput(bool on);

    engine::Ref<UIDragAndDrop> _pencil;
    engine::Ref<engine::Node> _tutorialLine;
    engine::Ref<engine::ScratchManager> _lineSCM;
    engine::Ref<engine::RectTransform> _tutorialHand;
    engine::Ref<engine::RectTransform> _tutorialEndPoint;
    engine::Ref<engine::RectTransform> _tutorialBeginPoint;
    bool _done = false;
    LoopingHand _hand;
};
