#pragma once
// PinkiDollController: the PinkiDoll level's companion. It holds the template's glue of step 4 (the
// x-ray lamp, HeldItemEnding: pick-up shows _bone, fades _part5 and loops "close_eye7"; a drop
// before the action loops "idle6"; the action brings _part5 back, hides _bone and plays
// "open_eye2", whose end completes _step4; OnEnablePart5 fades _part5 when the lamp's slot is
// tapped) and plays the ending (CompanionEnding through HeldItemEnding):
//   level completed  the maze shows; 0.1 s later the character hides
//   solved           0.4 s; the maze hides, the character shows, _clawSound; "crane4" (offer of
//                    step 5 taken) or "crane3" once, each "sound" playing _click01Sound with 50 ms
//                    of vibration
//   crane done       0.2 s; the music pauses, _finalSound; "final2" / "final" loops
//   7 s later        the character at (0, 300) with scale 0.8; the finish screen takes the
//                    companion's rectangle at 0.8
// Waits are game time bound to the companion.

#include "game/core/companion/HeldItemEnding.h"
#include "game/shell/audio/MorviSound.h"

class PinkiDollController : public HeldItemEnding {
    ENGINE_COMPONENT(PinkiDollController, "PinkiDollController")
public:
    static constexpr int kVibration = 50;

    PinkiDollController();
    void Fields(engine::FieldVisitor& v) override;

    void OnEnablePart5();

protected:
    bool Bonus() const override;
    void OnCraneStart() override;
    void OnCraneEvent(const std::string& name) override;
    void OnFinalStart() override;

private:
    engine::Ref<MorviSound> _finalSound;
    engine::Ref<MorviSound> _click01Sound;
    engine::Ref<MorviSound> _clawSound;
};
