#pragma once
// RyxLimit::LimitObjectHolder: the corners of a box a dragged tool must stay in: _tfMax the
// upper-right, _tfMin the lower-left (world positions of the two transforms).

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace RyxLimit {

class LimitObjectHolder : public engine::Component {
    ENGINE_COMPONENT(LimitObjectHolder, "RyxLimit.LimitObjectHolder")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::RectTransform* TfMax() const { return _tfMax.Get(); }
    engine::RectTransform* TfMin() const { return _tfMin.Get(); }

private:
    engine::Ref<engine::RectTransform> _tfMax;
    engine::Ref<engine::RectTransform> _tfMin;
};

}  // namespace RyxLimit
