#pragma once
// MorviTransform::BLue::Hammer: the Blue level's first tool (the trigger-tool shape on any of its
// targets, the ice block). Every frame while the pointer is held, the first of _interactRects
// that overlaps the hammer hides together with the hammer and the hit runs: "hammer" once (its
// "sound" plays _hammerSound with 100 ms of vibration); 1.45 s later _scratchCard (the cracked
// ice, melted next by the hair dryer) shows, "idle" loops and OnCompleteStep is raised (bound in
// the template to the step's completion). The hidden hammer never acts again and gets no drop.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/EventList.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "game/core/companion/TriggerTool.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::BLue {

class Hammer : public TriggerTool, public CharacterPlays {
    ENGINE_COMPONENT(Hammer, "MorviTransform.BLue.Hammer")
public:
    const engine::SkeletonView* PlaysOn() const override { return _characterBlue.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override { plays.Animations({"hammer", "idle"}); }

    static constexpr float kHitDuration = 1.45f;
    static constexpr int kVibration = 100;

    engine::EventList<> OnCompleteStep;

    Hammer();
    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnTrigger(int index) override;

private:
    engine::Task HitRoutine();

    engine::Ref<engine::SkeletonView> _characterBlue;
    engine::Ref<engine::Node> _scratchCard;
    engine::Ref<MorviSound> _hammerSound;
    bool _isHit = false;
};

}  // namespace MorviTransform::BLue
