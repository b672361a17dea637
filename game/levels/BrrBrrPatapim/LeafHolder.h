#pragma once
// MorviTransform::BrrBrrPatapim::WateringCanStep::LeafHolder: where the leaves go. _rectDetect is
// the drop area; _leafPosList the free places in filling order. GetPos gives the first free place
// (none when the list is empty), RemovePos takes a place off the list.

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace MorviTransform::BrrBrrPatapim::WateringCanStep {

class LeafHolder : public engine::Component {
    ENGINE_COMPONENT(LeafHolder, "MorviTransform.BrrBrrPatapim.WateringCanStep.LeafHolder")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }
    engine::RectTransform* GetPos() const;
    void RemovePos(const engine::RectTransform* place);
    std::size_t PlacesLeft() const { return _leafPosList.size(); }

private:
    engine::Ref<engine::RectTransform> _rectDetect;
    std::vector<engine::Ref<engine::RectTransform>> _leafPosList;
};

}  // namespace MorviTransform::BrrBrrPatapim::WateringCanStep
