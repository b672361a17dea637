#pragma once
// MommyStepPartyBlower: the party blower plays (sound at 1 s, animation "blow"); after 7 s its bow
// can be tapped once: sparkles, animation "ribbon", and the finish 3 s later. The bar is never
// moved.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"

class MommyStepPartyBlower : public GrellTransformStepController {
    ENGINE_COMPONENT(MommyStepPartyBlower, "MommyStepPartyBlower")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Begin() override;

    void OnBowClicked();

private:
    void PlayTutorial();
    void StopTutorial();

    engine::Ref<engine::Button> _bow;
    engine::Ref<engine::UIParticleSystem> _fx;
    engine::Ref<engine::RectTransform> _tutorialHand;
    engine::Ref<engine::RectTransform> _tutorialStartPoint;
    engine::Ref<engine::RectTransform> _tutorialEndPoint;
    LoopingHand _hand;
};
