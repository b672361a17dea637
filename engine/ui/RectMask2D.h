#pragma once
// RectMask2D: clips the drawing and the raycast hits of everything below its node to the node's
// rect (its world bounding box). Used for scroll viewports.

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

class RectMask2D final : public Component {
    ENGINE_COMPONENT(RectMask2D, "RectMask2D")
public:
    RectMask2D() { AddKinds(ComponentKind::RectMask2D); }
    // The clip rectangle in world units.
    Rect WorldClip() const;
    void Fields(FieldVisitor&) override {}
};

}  // namespace engine
