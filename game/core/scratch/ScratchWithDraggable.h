#pragma once
// Parvik::custom::ScratchWithDraggable: an inert marker that holds a list of scratch managers in
// level templates. Its wake handler and DontCenterScratchOffset do nothing.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/fx/scratch/ScratchCard.h"

namespace Parvik::custom {

class ScratchWithDraggable : public engine::Component {
    ENGINE_COMPONENT(ScratchWithDraggable, "Parvik.custom.ScratchWithDraggable")
public:
    void Fields(engine::FieldVisitor& v) override { v.Field("_scratchCardManagers", _scratchCardManagers); }
    void Awake() override {}
    void DontCenterScratchOffset(engine::Vector3 centeringOffset) {}

private:
    std::vector<engine::Ref<engine::ScratchManager>> _scratchCardManagers;
};

}  // namespace Parvik::custom
