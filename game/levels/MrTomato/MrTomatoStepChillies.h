#pragma once
// MrTomatoStepChillies: MrTomato eats three chilies. A chili released over the mouth (rectangle
// overlap, first in list order) is eaten with a particle effect and animation "chilli", "chilli2"
// or "chilli3"; after the first two every chili is free again 1.5 s later, after the third the
// smoke sound comes at 1 s and the finish at 2.5 s. A chili released elsewhere brings the hand
// back. The bar is never moved.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"

class MrTomatoStepChillies : public GrellTransformStepController {
    ENGINE_COMPONENT(MrTomatoStepChillies, "MrTomatoStepChillies")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Init(engine::SkeletonView* monsterSpine) override;
    void Begin() override;
    void Finish() override;

    void OnDropChillies();
    void OnPickUpChillies();

private:
    void PlayTutorial();
    void StopTutorial();
    void OnEatChillies();
    void DisableInteractionChillies();
    void EnableInteractionChillies();

    std::vector<engine::Ref<UIDragAndDrop>> _chillies;
    engine::Ref<engine::RectTransform> _mouth;
    engine::Ref<engine::UIParticleSystem> _eatFx;
    engine::Ref<engine::Node> _body;
    engine::Ref<engine::Node> _leftEye;
    engine::Ref<engine::Node> _rightEye;
    engine::Ref<engine::RectTransform> _tutorialHand;
    engine::Ref<engine::RectTransform> _tutorialStartPoint;
    engine::Ref<engine::RectTransform> _tutorialEndPoint;
    int _currentStep = 0;
    LoopingHand _hand;
};
