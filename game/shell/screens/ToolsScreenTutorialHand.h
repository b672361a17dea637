#pragma once
// ToolsScreenTutorialHand: the tool bar's tutorial hand. SetCurrentTarget moves it onto a slot at
// once; on every physics step, while its object is active and a target is set, it follows the
// target's position (the slots slide with the bar).

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace engine {
class RectTransform;
}

class ToolsScreenTutorialHand : public engine::Component {
    ENGINE_COMPONENT(ToolsScreenTutorialHand, "ToolsScreenTutorialHand")
public:
    void Fields(engine::FieldVisitor& v) override;
    void FixedUpdate() override;

    void SetCurrentTarget(engine::RectTransform* target);
    engine::RectTransform* CurrentTarget() const { return _currentTarget.Get(); }

private:
    engine::Ref<engine::RectTransform> _currentTarget;
};
