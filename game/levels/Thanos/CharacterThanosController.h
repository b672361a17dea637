#pragma once
// MorviTransform::Thanos::CharacterThanosController: the Thanos level's companion (a
// CharacterController). After the circle maze (base: character hidden, maze shown; solved, 0.5 s,
// character shown): _clawSound, then "crane2" (the step-4 offer accepted) or "crane" once; each
// "sound" event plays _click01 with 50 ms of vibration and 0.1 s later _clawSound again. When the
// crane ends the finish is started 8 s ahead, the music pauses, _finalSound plays and "final2" /
// "final" loops. The finish places the character at (0, 260) with scale 0.8 and the finish screen
// shows the companion's rectangle at 0.8. The crane runs once however often the maze reports.

#include "engine/base/Math.h"
#include "engine/task/Task.h"
#include "game/core/companion/CharacterController.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Thanos {

class CharacterThanosController : public CharacterController, public CharacterPlays {
    ENGINE_COMPONENT(CharacterThanosController, "MorviTransform.Thanos.CharacterThanosController")
public:
    const engine::SkeletonView* PlaysOn() const override { return _character.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override {
        plays.Animations({"crane", "crane2", "final", "final2"}).Events({"sound"});
    }
    static constexpr float kFinishDelay = 8.0f;
    static constexpr float kClawAgainDelay = 0.1f;
    static constexpr engine::Vector2 kThanosFinishPosition{0, 260};
    static constexpr float kThanosFinishScale = 0.8f;

    void Fields(engine::FieldVisitor& v) override;
    void OnDoneMaze() override;
    void OnEvent(engine::TrackEntry trackEntry, const engine::EventData& e) override;
    void SetPositionY() override;
    void ShowFinishScreen(float duration) override;

private:
    engine::Task ClawAgain();

    engine::Ref<MorviSound> _clawSound;
    engine::Ref<MorviSound> _click01;
};

}  // namespace MorviTransform::Thanos
