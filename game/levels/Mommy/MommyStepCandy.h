#pragma once
// MommyStepCandy: Mommy eats three candies. A candy released over the mouth (rectangle overlap,
// first in list order) is eaten: every candy is blocked, the bar tweens up by 33 over 1 s, the
// teeth move on a stage behind the closed mouth for 1 s, and 0.5 s later the candies are free
// again with the hand back; the third finishes the step (1.5 s after its drop). A candy released
// elsewhere just goes back, with no hand.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"

class MommyStepCandy : public GrellTransformStepController {
    ENGINE_COMPONENT(MommyStepCandy, "MommyStepCandy")
public:
    static constexpr float kBite = 33;

    void Fields(engine::FieldVisitor& v) override;
    void Begin() override;
    void Finish() override;

    void OnDropCandy();
    void OnPickupCandy();
    int CandyEatenCount() const { return _candyEatenCount; }

private:
    void PlayTutorial();
    void StopTutorial();
    engine::Task EatCandy();
    void DisableInteractionCandies();
    void EnableInteractionCandies();
    engine::Node* Teeth(int stage) const;

    std::vector<engine::Ref<UIDragAndDrop>> _candies;
    engine::Ref<engine::RectTransform> _mouth;
    engine::Ref<engine::Node> _closeMouth;
    engine::Ref<engine::Node> _teeth1;
    engine::Ref<engine::Node> _teeth2;
    engine::Ref<engine::Node> _teeth3;
    engine::Ref<engine::Node> _teeth4;
    engine::Ref<engine::RectTransform> _tutorialHand;
    engine::Ref<engine::RectTransform> _tutorialStartPoint;
    engine::Ref<engine::RectTransform> _tutorialEndPoint;
    int _candyEatenCount = 0;
    LoopingHand _hand;
};
