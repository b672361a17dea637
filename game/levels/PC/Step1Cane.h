#pragma once
// Step1Cane: the PC level's first step. The tap zooms the container to 0.8 and raises the
// character by 100 (0.4 s). Play shows the cane's group and listens to the cane: at its hit the
// group (the hint) hides and "cane" plays once ("sound": _brokenSound and 150 ms of vibration);
// when it completes the step completes and "idle2" loops. The reaction runs once even if the cane
// were raised again.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/steps/StepController.h"
#include "game/levels/PC/Cane.h"
#include "game/shell/audio/MorviSound.h"

class Step1Cane : public MorviTransform::StepController {
    ENGINE_COMPONENT(Step1Cane, "Step1Cane")
public:
    static constexpr float kZoomInScale = 0.8f;
    static constexpr float kZoomInRise = 100;
    static constexpr int kBrokenVibration = 150;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override {
        StepController::DeclarePlays(plays);
        plays.Animations({"cane", "idle2"}).Events({"sound"});
    }
    void ZoomInCharacter() override;
    void Play() override;
    void OnInteractable();

private:
    engine::Ref<engine::Node> _groupStep1;
    engine::Ref<engine::SkeletonView> _characterPC;
    engine::Ref<MorviTransform::PC::Cane> _cane;
    engine::Ref<MorviSound> _brokenSound;
    bool _isListening = false;
    bool _isReacting = false;
};
