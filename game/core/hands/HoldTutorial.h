#pragma once
// MorviTransform::HoldTutorial: a marker with no fields and no behaviour; level templates place it
// on the objects of their hold-to-play hints.

#include "engine/core/Component.h"

namespace MorviTransform {

class HoldTutorial : public engine::Component {
    ENGINE_COMPONENT(HoldTutorial, "MorviTransform.HoldTutorial")
};

}  // namespace MorviTransform
