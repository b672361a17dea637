/*
 * Checks the names that steps declare against the skeleton data they will play on. The registered
 * check walks each level's step list, collects a step's declarations and passes them to
 * CheckSkeletonPlays, which the CharacterPlays check calls too. Problems are added to the fault
 * list and do not stop the walk.
 */
#include "game/core/steps/SkeletonPlays.h"

#include "engine/assets/Assets.h"
#include "engine/data/PathResolver.h"
#include "game/core/steps/LevelController.h"

namespace {

// Events belong to animations, not to the skeleton as a whole, so each animation's events are
// searched until one matches.
bool FiresEvent(const engine::SkeletonData& sk, const std::string& event) {
    for (const engine::AnimationData& a : sk.animations)
        for (const engine::EventData& e : a.events)
            if (e.name == event) return true;
    return false;
}

// The character levels: every step in the level's list plays on the level's skeleton view.
void CheckCharacterLevels(const engine::Node& root, engine::BuiltTreeFaults& faults) {
    for (const MorviTransform::LevelController* level :
         root.GetComponentsInChildren<MorviTransform::LevelController>(true)) {
        for (const engine::Ref<MorviTransform::StepController>& step : level->Steps()) {
            // An unset list entry has no declarations to check.
            if (!step) continue;
            // A fresh collection for each step keeps one step's names from being reported against
            // the next.
            SkeletonPlays plays;
            step->DeclarePlays(plays);
            CheckSkeletonPlays(plays, level->SkeletonGraphic(), step->GetNode(), step->TypeName(),
                               level->TypeName(), faults);
        }
    }
}

}  // namespace

ENGINE_REGISTER_BUILT_CHECK(CharacterLevelSteps, &CheckCharacterLevels)

void CheckSkeletonPlays(const SkeletonPlays& plays, const engine::SkeletonView* view,
                        const engine::Node& stepNode, const std::string& stepType,
                        const std::string& levelType, engine::BuiltTreeFaults& faults) {
    // Tested before the view, so a step that declares nothing raises no fault even in a level
    // without a skeleton view.
    if (plays.Empty()) return;
    if (!view) {
        faults.Add(stepNode, stepType, "",
                   "plays on the level's skeleton view, but " + levelType + " has none");
        return;
    }
    const std::string& name = view->skeletonDataName();
    if (name.empty()) {
        faults.Add(stepNode, stepType, "",
                   "plays on the skeleton view " + engine::PathBelow(view->GetNode(), faults.Root()) +
                       ", which shows no skeleton");
        return;
    }
    // An unknown skeleton is the view's own field fault.
    const engine::SkeletonData* sk = engine::Assets::Skeleton(name);
    if (!sk) return;
    // The loops run through to the end, so a step with two unknown animations and one unknown skin
    // gets three faults in one pass.
    for (const std::string& a : plays.animations)
        if (!sk->FindAnimation(a))
            faults.Add(stepNode, stepType, "", "unknown animation '" + a + "' on skeleton '" + name + "'");
    for (const std::string& s : plays.skins)
        if (!sk->HasSkin(s))
            faults.Add(stepNode, stepType, "", "unknown skin '" + s + "' on skeleton '" + name + "'");
    for (const std::string& e : plays.events)
        if (!FiresEvent(*sk, e))
            faults.Add(stepNode, stepType, "",
                       "unknown event '" + e + "': no animation of skeleton '" + name + "' fires it");
}
