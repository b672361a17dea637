#pragma once
// MorviTransform::Jaye::Step5Controller: the syringe and the maze finale. Play slides the syringe
// in; the injection plays "syringe2" when step 4's offer was taken, else "syringe" ("Syringe" and
// 100 ms at each sound event, "Explode" and 100 ms at each "sound3"); then loop "idle11" / "idle10"
// and the maze shows 2 s later. When the maze is solved the character is back; 2 s later
// "earring2" / "earring" (mix 0; "Earring" and 100 ms at each sound event), 3 s later the looped
// "Final" sound and "final" loop, and 9.8 s later CompleteStep: 14.8 s after the maze. The
// finale leaves the music alone (the maze gives it back when it closes).

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/steps/LastStepController.h"
#include "game/levels/Jaye/Step4Controller.h"
#include "game/levels/Jaye/Syringe.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Jaye {

class Step5Controller : public LastStepController {
    ENGINE_COMPONENT(Step5Controller, "MorviTransform.Jaye.Step5Controller")
public:
    static constexpr float kMazeDelay = 2.0f;
    static constexpr float kEarringDelay = 2.0f;
    static constexpr float kFinalDelay = 3.0f;
    static constexpr float kFinalDuration = 9.8f;

    void Fields(engine::FieldVisitor& v) override;
    void OnDisable() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnSolvedMaze() override;

    bool _isWatchedAds() const { return _step4 && _step4->IsWatchedAds; }

private:
    void OnTargetReached();
    engine::Task ShowMazeLater();
    engine::Task PlayFinale();

    engine::Ref<Step4Controller> _step4;
    engine::Ref<SoundController> _soundController;
    engine::Ref<Syringe> _syringe;
};

}  // namespace MorviTransform::Jaye
