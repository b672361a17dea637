#pragma once
// PinkiDollController: the PinkiDoll level's companion. It holds the template's glue of step 4 (the
// x-ray lamp, HeldItemEnding: pick-up shows _bone, fades _part5 and loops "close_eye7"; a drop
// before the action loops "idle6"; the action brings _part5 back, hides _bone and plays
// "open_eye2", whose end completes _step4) and plays the ending (CompanionEnding):
//   level completed  the maze shows; 0.1 s later the character hides
//   solved           0.4 s; the maze hides, the character shows, _clawSound; "crane4" (offer of
//                    step 5 taken) or "crane3" once, each "sound" playing _click01Sound with 50 ms
//                    of vibration
//   crane done       0.2 s; the music pauses, _finalSound; "final2" / "final" loops
//   7 s later        the character at (0, 300) with scale 0.8; the finish screen takes the
//                    companion's rectangle at 0.8
// Waits are game time bound to the companion.

#include "engine/task/Task.h"
#include "game/core/companion/HeldItemEnding.h"
#include "game/shell/audio/MorviSound.h"

class PinkiDollController : public HeldItemEnding {
    ENGINE_COMPONENT(PinkiDollController, "PinkiDollController")
public:
    static constexpr float kHideDelay = 0.1f;
    static constexpr float kSolvedDelay = 0.4f;
    static constexpr float kFinalDelay = 0.2f;
    static constexpr float kFinishDelay = 7.0f;
    static constexpr float kFinishScale = 0.8f;
    static constexpr int kVibration = 50;

    PinkiDollController();
    void Fields(engine::FieldVisitor& v) override;

protected:
    bool Bonus() const override;
    void OnCraneStart() override;
    void OnCraneEvent(const std::string& name) override;
    void OnCraneComplete() override;
    void OnFinalStart() override;

private:
    engine::Task FinalLater();

    engine::Ref<MorviSound> _finalSound;
    engine::Ref<MorviSound> _click01Sound;
    engine::Ref<MorviSound> _clawSound;
    bool _isFinalStarted = false;
};
