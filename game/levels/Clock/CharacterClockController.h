#pragma once
// CharacterClockController: the Clock level's companion (the companion-ending shape). On the
// level's OnLevelCompleted the maze shows and 0.1 s later the character hides. Solved: 0.4 s; the
// maze hides, the character shows, _clawSound; "crane14" (offer of the claw step accepted) or
// "crane11" once, each "sound" playing _click01Sound with 50 ms of vibration. Then the music
// pauses, _finalSound plays and "final2" / "final" loops ("jump" _jumpSound, "eat" _eatSound,
// "burp" _brupSound); 5.0 s later the character stands at (30, 300) with scale 0.9 and the finish
// screen shows the companion's rectangle at 0.8.

#include "game/core/companion/CompanionEnding.h"
#include "game/shell/audio/MorviSound.h"

class CharacterClockController : public CompanionEnding {
    ENGINE_COMPONENT(CharacterClockController, "CharacterClockController")
public:
    static constexpr float kHideDelay = 0.1f;
    static constexpr float kSolvedDelay = 0.4f;
    static constexpr float kFinishDelay = 5.0f;
    static constexpr float kFinishScale = 0.9f;
    static constexpr int kVibration = 50;

    CharacterClockController();
    void Fields(engine::FieldVisitor& v) override;

protected:
    bool Bonus() const override;
    void OnCraneStart() override;
    void OnCraneEvent(const std::string& name) override;
    void OnFinalStart() override;
    void OnFinalEvent(const std::string& name) override;

private:
    engine::Ref<MorviSound> _finalSound;
    engine::Ref<MorviSound> _click01Sound;
    engine::Ref<MorviSound> _eatSound;
    engine::Ref<MorviSound> _jumpSound;
    engine::Ref<MorviSound> _brupSound;
    engine::Ref<MorviSound> _clawSound;
};
