#pragma once
// MorviTransform::Orange::NeedleStep::NeedleStepController: five sews with the needle. Play
// makes the eyes follow the needle and slides it in. Each touch of the body counts a sew: the
// entry of _animConfigs at that count plays its sew animation and queues its idle, "Sew" and a
// vibration come 0.5 s later, and 0.9 s after the touch the needle comes back at the other
// anchor; after the fifth the eyes stop following and the step completes 0.6 s later.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/task/Task.h"
#include "game/core/eyes/MonsterEyesController.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Orange/Needle.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Orange::NeedleStep {

class NeedleStepController : public StepController {
    ENGINE_COMPONENT(NeedleStepController, "MorviTransform.Orange.NeedleStep.NeedleStepController")
public:
    static constexpr int kSewCount = 5;
    static constexpr float kSewSoundDelay = 0.5f;
    static constexpr float kReappearDelay = 0.9f;
    static constexpr float kCompleteDelay = 0.6f;

    struct AnimConfig {
        int Index = 0;  // the editor's numbering; entries are taken by list position
        engine::AnimationName SewAnimName;
        engine::AnimationName IdleAnimName;
        void Fields(engine::FieldVisitor& v) {
            v.Field("Index", Index);
            v.Field("SewAnimName", SewAnimName);
            v.Field("IdleAnimName", IdleAnimName);
        }
    };

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Play() override;

    int CurrentSewCount() const { return _currentSewCount; }

private:
    void OnCharBodyCollided();
    engine::Task Sew();
    engine::Task PlaySewSound();

    engine::Ref<SoundController> _soundController;
    engine::Ref<MonsterEyesController> _eyesController;
    engine::Ref<Needle> _needle;
    std::vector<AnimConfig> _animConfigs;
    int _currentSewCount = 0;
};

}  // namespace MorviTransform::Orange::NeedleStep
