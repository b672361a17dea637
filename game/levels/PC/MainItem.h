#pragma once
// MorviTransform::PC::MainItem: the PC level's main part (the trigger-tool shape on one target).
// Every frame while the pointer is held and the part overlaps its target (both active):
// _mainImg (the part in place) shows, the dragged part and the target hide, OnInteractable is
// raised and the phone vibrates 50 ms. Hidden at its first hit, the part acts once. It does not
// tilt when picked up.

#include "engine/base/Ref.h"
#include "engine/core/EventList.h"
#include "engine/core/Node.h"
#include "game/core/companion/TriggerTool.h"

namespace MorviTransform::PC {

class MainItem : public TriggerTool {
    ENGINE_COMPONENT(MainItem, "MorviTransform.PC.MainItem")
public:
    static constexpr int kVibration = 50;

    engine::EventList<> OnInteractable;

    void Fields(engine::FieldVisitor& v) override;
    void OnPickItem() override {}
    void OnDropItem() override {}

protected:
    void OnTrigger(int index) override;

private:
    engine::Ref<engine::Node> _mainImg;
};

}  // namespace MorviTransform::PC
