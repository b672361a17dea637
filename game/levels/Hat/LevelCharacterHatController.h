#pragma once
// MorviTransform::Hat::LevelCharacterHatController: the root of the Hat level, a plain level
// controller (no companion: the last step holds the maze and the final and ends the level, and
// the base then opens the finish screen). Two frames after it starts it fills both povidone
// cards of the wounds (scratched away: nothing painted until the povidone step); each wound the
// bandage covers hides its card.

#include "engine/base/Ref.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/task/Task.h"
#include "game/core/companion/BandageItem.h"
#include "game/core/steps/LevelController.h"

namespace MorviTransform::Hat {

class LevelCharacterHatController : public MorviTransform::LevelController {
    ENGINE_COMPONENT(LevelCharacterHatController, "MorviTransform.Hat.LevelCharacterHatController")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    void OnWoundTop();
    void OnWoundBottom();

private:
    engine::Task InitLevel();

    engine::Ref<engine::ScratchManager> _scratchCardBloodTop;
    engine::Ref<engine::ScratchManager> _scratchCardBloodBottom;
    engine::Ref<BandageItem> _bandageItem;
    bool _listening = false;
};

}  // namespace MorviTransform::Hat
