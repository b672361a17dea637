#pragma once
// MorviTransform::Black::Cross: the cross of the Black level's fourth step (the trigger-tool
// shape). Every frame while the pointer is held, each target the cross overlaps: the cross's
// object active = !_autoDisable, the hint _interacStep4 off, the target's object active =
// !_disableObjectInteract, then the hit: _interacSound with 100 ms of vibration, _crossSound 0.3 s
// later, _transfigureSound 5 s later; "transform2" (offer of step 3 accepted) or "transform" once;
// when it completes both eyes show, the step completes and "look_draw2" / "look_draw" loops.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "game/core/companion/TriggerTool.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/levels/Black/Step4Cross.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Black {

class Cross : public TriggerTool, public CharacterPlays {
    ENGINE_COMPONENT(Cross, "MorviTransform.Black.Cross")
public:
    const engine::SkeletonView* PlaysOn() const override { return _characterBlack.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override {
        plays.Animations({"transform", "transform2", "look_draw", "look_draw2"});
    }

    static constexpr float kCrossSoundDelay = 0.3f;
    static constexpr float kTransfigureSoundDelay = 5.0f;
    static constexpr int kVibration = 100;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnTargetHit(int index) override;
    void OnTrigger(int index) override;

private:
    engine::Task PlaySounds();

    engine::Ref<Step4Cross> _step4;
    engine::Ref<engine::SkeletonView> _characterBlack;
    engine::Ref<engine::Image> _interacStep4;
    engine::Ref<MorviSound> _crossSound;
    engine::Ref<MorviSound> _transfigureSound;
    engine::Ref<MorviSound> _interacSound;
    engine::Ref<engine::Node> _eyeLeft;
    engine::Ref<engine::Node> _eyeRight;
};

}  // namespace MorviTransform::Black
