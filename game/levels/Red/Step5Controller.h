#pragma once
// MorviTransform::Red::Step5Controller: the last step. Play loops "idle10" (mix 0), lets the eyes
// follow the pastry bag, shows the right eye only when the claw ad of step 4 was watched and
// slides the bag in. When the bag reports its fifth cream the eyes stop following; 2 s later they
// hide and the maze shows. Solved, the character shows again and 1 s later plays "rope2" (ad
// watched) or "rope" (mix 0; "Rope" and a 100 ms vibration at each "rope" event). Then the music
// pauses, "Final" loops with "final2" or "final" looped, and 9.6 s later the character container
// is set to scale 0.65 and the step (the level) completes.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "game/core/eyes/MonsterEyesController.h"
#include "game/core/steps/LastStepController.h"
#include "game/levels/Red/PastryBag.h"
#include "game/levels/Red/Step4Controller.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Red {

class Step5Controller : public LastStepController {
    ENGINE_COMPONENT(Step5Controller, "MorviTransform.Red.Step5Controller")
public:
    static constexpr float kMazeDelay = 2.0f;
    static constexpr float kRopeDelay = 1.0f;
    static constexpr float kFinaleDuration = 9.6f;
    static constexpr float kFinishScale = 0.65f;

    void Fields(engine::FieldVisitor& v) override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnSolvedMaze() override;

private:
    bool _isWatchedAds() const { return _step4Controller && _step4Controller->IsWatchedAds(); }
    void OnBagCompleted();
    engine::Task PlayShowMaze();
    engine::Task PlayRope();
    engine::Task PlayFinale();

    engine::Ref<Step4Controller> _step4Controller;
    engine::Ref<PastryBag> _pastryBag;
    engine::Ref<MonsterEyesController> _eyesController;
    engine::Ref<engine::Node> _rightEye;
    engine::Ref<SoundController> _soundController;
};

}  // namespace MorviTransform::Red
