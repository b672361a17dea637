#pragma once
// CharacterSalesMan: the SalesMan level's companion (a CharacterController). After the maze:
// _clawSound, then "crane2" (offer of the bandage step accepted) or "crane" once, each "sound"
// playing _click05 with 50 ms of vibration; when it ends the music pauses, _finalSound plays and
// "final2" / "final" loops; 6.0 s later the character stands at (0, 340) with scale 0.8 and the
// finish screen shows the companion's rectangle at 0.8.

#include "engine/base/Math.h"
#include "game/core/companion/CharacterController.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/MorviSound.h"

class CharacterSalesMan : public CharacterController, public CharacterPlays {
    ENGINE_COMPONENT(CharacterSalesMan, "CharacterSalesMan")
public:
    const engine::SkeletonView* PlaysOn() const override { return _character.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override {
        plays.Animations({"crane", "crane2", "final", "final2"}).Events({"sound"});
    }
    static constexpr float kFinishDelay = 6.0f;
    static constexpr engine::Vector2 kSalesFinishPosition{0, 340};
    static constexpr float kSalesFinishScale = 0.8f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnCompleteLevel() override;
    void OnDoneMaze() override;
    void OnEvent(engine::TrackEntry trackEntry, const engine::EventData& e) override;
    void SetPositionY() override;

private:
    engine::Ref<MorviSound> _click05;
    engine::Ref<MorviSound> _clawSound;
};
