#pragma once
// GrellTransform::AmandaLevelController: the monster level controller under the name the Amanda
// level's template gives its root; it adds nothing.

#include "game/core/monster/LevelController.h"

namespace GrellTransform {

class AmandaLevelController : public LevelController {
    ENGINE_COMPONENT(AmandaLevelController, "GrellTransform.AmandaLevelController")
};

}  // namespace GrellTransform
