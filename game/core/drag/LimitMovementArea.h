#pragma once
// RyxLimit::LimitMovementArea: while enabled, keeps its object's world x and y inside its
// holder's box (z unchanged). It clamps late in the frame, after the hold loops and tweens have
// moved the tool, so a tool is never drawn outside the box: with the finger outside, the tool
// sits on the box's edge nearest the finger along each axis. Steps enable it while the tool is
// in use.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "game/core/drag/LimitObjectHolder.h"

namespace RyxLimit {

class LimitMovementArea : public engine::Component {
    ENGINE_COMPONENT(LimitMovementArea, "RyxLimit.LimitMovementArea")
public:
    void Fields(engine::FieldVisitor& v) override;
    void LateUpdate() override;

private:
    engine::Ref<LimitObjectHolder> _limitObjectHolder;
};

}  // namespace RyxLimit
