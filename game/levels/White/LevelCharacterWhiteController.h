#pragma once
// MorviTransform::White::LevelCharacterWhiteController: the White level's root. White has no
// companion; its steps are template steps and small components, and its reactions play on the
// level character through MorviAnimation. So the root is a MorviLevelController: StartLevel makes
// White's own view MorviAnimation::Character (without it the bandage and the template's
// animations would act on the previous companion level's character, or on nothing), and the
// ending is bound in the template to OnLevelCompleted (ShowMaze, then OnMazeSolved's final).
// The three references are kept for the template; no code reads them.

#include "engine/base/Ref.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "game/core/companion/BandageItem.h"
#include "game/core/companion/MorviLevelController.h"

namespace MorviTransform::White {

class LevelCharacterWhiteController : public MorviLevel::Olmer::MorviLevelController {
    ENGINE_COMPONENT(LevelCharacterWhiteController, "MorviTransform.White.LevelCharacterWhiteController")
public:
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::ScratchManager> _scratchCardBloodTop;
    engine::Ref<engine::ScratchManager> _scratchCardBloodBottom;
    engine::Ref<BandageItem> _bandageItem;
};

}  // namespace MorviTransform::White
