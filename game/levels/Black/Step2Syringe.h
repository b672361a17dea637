#pragma once
// Step2Syringe: the Black level's second step. The tap zooms the character to 1.1 and raises it by
// 300 (0.4 s). Play shows the group and listens to the syringe. The syringe's hit plays "syringe"
// once; its "sound" event plays _syringeSound 0.1 s later and vibrates 50 ms; when it completes
// the step completes, "idle8" loops and the group hides.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Black/Syringe.h"
#include "game/shell/audio/MorviSound.h"

class Step2Syringe : public MorviTransform::StepController {
    ENGINE_COMPONENT(Step2Syringe, "Step2Syringe")
public:
    static constexpr float kZoomInScale = 1.1f;
    static constexpr float kZoomInRise = 300;
    static constexpr float kSoundDelay = 0.1f;
    static constexpr int kVibration = 50;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override {
        StepController::DeclarePlays(plays);
        plays.Animations({"syringe", "idle8"}).Events({"sound"});
    }
    void OnDisable() override;
    void ZoomInCharacter() override;
    void Play() override;

private:
    void OnInteract();

    engine::Ref<engine::Node> _groupStep2;
    engine::Ref<Syringe> _syringe;
    engine::Ref<engine::SkeletonView> _characterBlack;
    engine::Ref<MorviSound> _syringeSound;
    bool _listening = false;
};
