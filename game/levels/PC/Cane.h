#pragma once
// MorviTransform::PC::Cane: the PC level's first tool (the trigger-tool shape). Every frame while
// the pointer is held, each target of _interactRects overlapping the cane (both active) hides the
// cane and itself, OnInterac is raised and the phone vibrates 50 ms. Hidden at its first hit, the
// cane acts once. It does not tilt when picked up.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/EventList.h"
#include "game/core/companion/TriggerTool.h"

namespace MorviTransform::PC {

class Cane : public TriggerTool {
    ENGINE_COMPONENT(Cane, "MorviTransform.PC.Cane")
public:
    static constexpr int kVibration = 50;

    engine::EventList<> OnInterac;

    void Fields(engine::FieldVisitor& v) override;
    void OnPickItem() override {}
    void OnDropItem() override {}

protected:
    void OnTrigger(int index) override;

private:
    engine::Ref<engine::SkeletonView> _characterPC;  // not read
};

}  // namespace MorviTransform::PC
