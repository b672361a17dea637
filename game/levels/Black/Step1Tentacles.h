#pragma once
// Step1Tentacles: the Black level's first step. The character stands zoomed out at 0.9; the tap
// zooms it to 0.8 and raises it by 300 (0.4 s), and when that rise ends the pliers slide in and the
// first hint circle shows. Play shows the step's group; the pliers' OnDoneStep hides the group and
// completes the step.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Black/Pliers.h"

class Step1Tentacles : public MorviTransform::StepController {
    ENGINE_COMPONENT(Step1Tentacles, "Step1Tentacles")
public:
    static constexpr float kZoomOutScale = 0.9f;
    static constexpr float kZoomInScale = 0.8f;
    static constexpr float kZoomInRise = 300;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDisable() override;
    void ZoomInCharacter() override;
    void ZoomOutCharacter() override;
    void Play() override;

private:
    void OnDoneStep();

    engine::Ref<engine::Node> _groupStep1;
    engine::Ref<MorviTransform::Black::Pliers> _pliers;
    bool _listening = false;
};
