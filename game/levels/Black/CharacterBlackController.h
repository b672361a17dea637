#pragma once
// CharacterBlackController: the Black level's companion (the companion-ending shape). On the
// level's OnLevelCompleted: the character hides and the maze shows. Solved: 0.4 s; the maze hides,
// the character shows; _soundCrane; "crane2" (offer of step 3 accepted) or "crane" once, each
// "sound" event vibrating 100 ms and playing _hatSound (the claw brings the hat). Then the music
// pauses, _soundFinal plays and "final2" / "final" loops; 6 s later the character stands at
// (0, 320) with scale 0.8 and the finish screen shows the companion's rectangle at 0.8.

#include "game/core/companion/CompanionEnding.h"
#include "game/shell/audio/MorviSound.h"

class CharacterBlackController : public CompanionEnding {
    ENGINE_COMPONENT(CharacterBlackController, "CharacterBlackController")
public:
    static constexpr float kSolvedDelay = 0.4f;
    static constexpr float kFinishDelay = 6.0f;
    static constexpr float kFinishScale = 0.8f;
    static constexpr int kVibration = 100;

    CharacterBlackController();
    void Fields(engine::FieldVisitor& v) override;

protected:
    bool Bonus() const override;
    void OnCraneStart() override;
    void OnCraneEvent(const std::string& name) override;
    void OnFinalStart() override;

private:
    engine::Ref<MorviSound> _soundFinal;
    engine::Ref<MorviSound> _soundCrane;
    engine::Ref<MorviSound> _hatSound;
};
