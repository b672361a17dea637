#pragma once
// MorviTransform::ChimpanziniBananini::Controller::ChimpanziniBananiniController: the
// ChimpanziniBananini level's companion, built as PinkiDoll's (HeldItemEnding). Step 4's glue:
// pick-up shows _bone, fades _part5 and loops "close_eye7"; a drop before the action loops
// "idle6"; the action brings _part5 back, hides _bone and plays "open_eye2", whose end loops
// "idle7" and completes _step4. The ending, without an offer:
//   level completed  the maze shows; 0.1 s later the character hides
//   solved           0.4 s; the maze hides, the character shows, _clawSound; "crane4" once
//   crane done       0.2 s; the music pauses, _finalSound; "final" loops
//   7 s later        the character at (0, 300) with scale 0.8; the finish screen takes the
//                    companion's rectangle at 0.8
// Waits are game time bound to the companion.

#include "game/core/companion/HeldItemEnding.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::ChimpanziniBananini::Controller {

class ChimpanziniBananiniController : public HeldItemEnding {
    ENGINE_COMPONENT(ChimpanziniBananiniController,
                     "MorviTransform.ChimpanziniBananini.Controller.ChimpanziniBananiniController")
public:
    ChimpanziniBananiniController();
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override {
        HeldItemEnding::DeclarePlays(plays);
        plays.Animations({"idle7"});
    }

protected:
    void OnActionComplete() override;
    void OnCraneStart() override;
    void OnFinalStart() override;

private:
    engine::Ref<MorviSound> _finalSound;
    engine::Ref<MorviSound> _clawSound;
};

}  // namespace MorviTransform::ChimpanziniBananini::Controller
