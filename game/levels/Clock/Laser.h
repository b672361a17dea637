#pragma once
// Laser: the Clock level's third tool (the dwell-tool shape): held on the character's chest for
// 2.0 s of game time. Picked up it plays _soundLaser; on the chest the beam shows (_fxHeadLaser)
// and "laser2" loops; off it, "idle". At 2.0 s: the laser hides, _soundExplosion, "laser" once,
// then "idle2" loops and CompleteStep (bound in the template to the step) is raised.

#include "game/core/companion/DwellTool.h"

class Laser : public DwellTool {
    ENGINE_COMPONENT(Laser, "Laser")
public:
    void Fields(engine::FieldVisitor& v) override;
};
