#pragma once
// MorviTransform::Doll2::Doll2LevelController: the root of the Doll2 level. Before the level
// starts, a claw lowers onto the doll and pulls off its mask ("crane1"); only when that
// animation completes does the level loop "idle2" and start as every character level does (tool
// bar, steps, showcase, first step), so until then no step can start.
//
//   created        the handler below joins the character skeleton's animation events
//   StartLevel     the claw sound; track 0 = "crane1" once; on its completion "idle2" (looped)
//                  and the base StartLevel
//   first "sound"  (other names ignored) the claw sound stops, the handler leaves (it acts
//                  once), the remove-mask sound plays and 0.2 s later the claw sound again
//
// The wait is game time bound to the level, and the completion handler is owned by it, so a
// level left during the intro starts nothing afterwards.

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/core/steps/LevelController.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Doll2 {

class Doll2LevelController : public LevelController, public CharacterPlays {
    ENGINE_COMPONENT(Doll2LevelController, "MorviTransform.Doll2.Doll2LevelController")
public:
    const engine::SkeletonView* PlaysOn() const override { return _skeletonGraphic.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override { plays.Animations({"crane1", "idle2"}); }
    static constexpr float kClawAgainDelay = 0.2f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void StartLevel(LevelConfig* levelConfig) override;

    bool IsListeningToEvents() const { return _eventHandler != 0; }
    bool IsIntroDone() const { return _isIntroDone; }

private:
    void OnAnimationEvent(engine::TrackEntry entry, const engine::EventData& e);
    void RemoveEventHandler();
    engine::Task ClawAgain();

    engine::Ref<MorviSound> _clawSound;
    engine::Ref<MorviSound> _removeMaskSound;
    engine::EventToken _eventHandler = 0;
    bool _isIntroDone = false;
};

}  // namespace MorviTransform::Doll2
