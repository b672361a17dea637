// The built-tree check of what a character level's components play on its character
// (CharacterPlays): each one whose view is the level's view is checked against that view's
// skeleton, as a fault of the component.

#include "game/core/steps/CharacterPlays.h"

#include "engine/core/Node.h"
#include "engine/data/BuiltTreeChecks.h"
#include "game/core/steps/LevelController.h"

namespace {

void CheckCharacterPlays(const engine::Node& root, engine::BuiltTreeFaults& faults) {
    for (const MorviTransform::LevelController* level :
         root.GetComponentsInChildren<MorviTransform::LevelController>(true)) {
        const engine::SkeletonView* view = level->SkeletonGraphic();
        for (const engine::Component* c : level->GetNode().GetComponentsInChildren<engine::Component>(true)) {
            const auto* player = dynamic_cast<const CharacterPlays*>(c);
            if (!player) continue;
            const engine::SkeletonView* on = player->PlaysOn();
            if (on && on != view) continue;
            SkeletonPlays plays;
            player->DeclarePlays(plays);
            CheckSkeletonPlays(plays, view, c->GetNode(), c->TypeName(), level->TypeName(), faults);
        }
    }
}

}  // namespace

ENGINE_REGISTER_BUILT_CHECK(CharacterPlays, &CheckCharacterPlays)
