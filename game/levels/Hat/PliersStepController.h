#pragma once
// MorviTransform::Hat::PliersStepController: the Hat level's second step, the pull-and-cotton half
// of the cotton-and-tray shape as it stands (the bullet pulled by a 3.0 s jaw-wobble hold, the
// blood rubbed off two cards with the cotton, the tray slid in and away; zoom 1.1, +100).

#include "game/core/companion/PliersStepController.h"

namespace MorviTransform::Hat {

class PliersStepController : public ::PliersStepController {
    ENGINE_COMPONENT(PliersStepController, "MorviTransform.Hat.PliersStepController")
};

}  // namespace MorviTransform::Hat
