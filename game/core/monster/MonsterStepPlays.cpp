// The monster levels' steps play on the level's monster view: the validator checks what they
// declare (game/core/steps/SkeletonPlays.h) against its skeleton.

#include "engine/data/BuiltTreeChecks.h"
#include "game/core/monster/LevelController.h"
#include "game/core/steps/SkeletonPlays.h"

namespace {

void CheckMonsterLevels(const engine::Node& root, engine::BuiltTreeFaults& faults) {
    for (const GrellTransform::LevelController* level :
         root.GetComponentsInChildren<GrellTransform::LevelController>(true)) {
        for (const engine::Ref<GrellTransformStepController>& step : level->Steps()) {
            if (!step) continue;
            SkeletonPlays plays;
            step->DeclarePlays(plays);
            CheckSkeletonPlays(plays, level->MonsterSpineView(), step->GetNode(), step->TypeName(),
                               level->TypeName(), faults);
        }
    }
}

}  // namespace

ENGINE_REGISTER_BUILT_CHECK(MonsterLevelSteps, &CheckMonsterLevels)
