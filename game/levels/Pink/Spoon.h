#pragma once
// MorviLevel::Pink::Spoon: the cream jar's little scene before the spoon can be used. When it
// starts, its own skeleton view (_animation) plays "cream" once; when that completes the spoon tool
// (_spoon) shows and this component's own object hides. A missing view or animation is logged and
// the spoon shows at once, so the step can still be played.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace MorviLevel::Pink {

class Spoon : public engine::Component {
    ENGINE_COMPONENT(Spoon, "MorviLevel.Pink.Spoon")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

private:
    void ShowSpoon();

    engine::Ref<engine::SkeletonView> _animation;
    engine::Ref<engine::Node> _spoon;
};

}  // namespace MorviLevel::Pink
