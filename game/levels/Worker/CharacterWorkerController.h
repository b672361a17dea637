#pragma once
// MorviTransform::Worker::CharacterWorkerController: the Worker level's companion (a
// CharacterController). After the maze (the base: the character hides, the circle maze shows, 0.5 s
// after the solution the character shows): the claw sound and "crane2" (the step-4 offer accepted)
// or "crane" once, its "sound" events playing _click01 with 50 ms of vibration. When the crane
// completes: the finish is started 8 s ahead, the music pauses, the final sound plays and
// "final2" / "final" loops. The finish (base): 8 s, the character at (0, 320) with scale 0.9, and
// the finish screen adopts the companion's rectangle at 0.8.

#include "engine/anim/AnimationState.h"
#include "game/core/companion/CharacterController.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Worker {

class CharacterWorkerController : public CharacterController, public CharacterPlays {
    ENGINE_COMPONENT(CharacterWorkerController, "MorviTransform.Worker.CharacterWorkerController")
public:
    const engine::SkeletonView* PlaysOn() const override { return _character.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override {
        plays.Animations({"crane", "crane2", "final", "final2"}).Events({"sound"});
    }
    static constexpr float kFinishDelay = 8.0f;

    void Fields(engine::FieldVisitor& v) override;
    void OnDoneMaze() override;
    void OnEvent(engine::TrackEntry trackEntry, const engine::EventData& e) override;
    void SetPositionY() override;
    void ShowFinishScreen(float duration) override;

private:
    void OnCraneComplete(bool bonus);

    engine::Ref<MorviSound> _clawSound;
    engine::Ref<MorviSound> _click01;
    bool _isCraning = false;
};

}  // namespace MorviTransform::Worker
