#pragma once
// CharacterPCController: the PC level's companion (the companion-ending shape with the offer
// inside). On the level's OnLevelCompleted the maze shows and 0.1 s later the character hides.
// Solved: 0.4 s; the maze hides, the character shows and "crane3" plays once ("sound":
// _click01Sound and 100 ms of vibration); then the offer (when an offer of this level was already
// accepted it is not shown and the refusal runs at once).
//   accepted  _funSound; "smile_ad" once; then the music pauses, _finalSound, "final" loops and
//             the finish follows 8 s later
//   refused   _sadSound; "sad_no_ad" once; 0.5 s; the music pauses, _finalSound, "final" loops
//             and the finish follows 6 s later
// The finish puts the character at (0, 250) with scale 0.7 and shows the companion's rectangle on
// the finish screen at 0.8. The offer is answered once per play.

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/companion/CompanionEnding.h"
#include "game/core/companion/MorviStepAds.h"
#include "game/shell/audio/MorviSound.h"

class CharacterPCController : public CompanionEnding {
    ENGINE_COMPONENT(CharacterPCController, "CharacterPCController")
public:
    static constexpr float kHideDelay = 0.1f;
    static constexpr float kSolvedDelay = 0.4f;
    static constexpr float kAcceptedFinishDelay = 8;
    static constexpr float kRefusedFinishDelay = 6;
    static constexpr float kRefusedFinalDelay = 0.5f;
    static constexpr float kFinishScale = 0.7f;
    static constexpr int kCraneVibration = 100;

    CharacterPCController();
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override {
        CompanionEnding::DeclarePlays(plays);
        plays.Animations({"smile_ad", "sad_no_ad"}).Events({"sound"});
    }
    void Start() override;

    void OnAdsClick();
    void OnClickClose();

protected:
    void OnCraneEvent(const std::string& name) override;
    void OnCraneComplete() override;
    void OnFinalStart() override;

private:
    bool Answer();
    engine::Task RefusedRoutine();

    engine::Ref<MorviStepAds> _stepAds;
    engine::Ref<MorviSound> _finalSound;
    engine::Ref<MorviSound> _click01Sound;
    engine::Ref<MorviSound> _sadSound;
    engine::Ref<MorviSound> _funSound;
    bool _isOffered = false;
    bool _isAnswered = false;
};
