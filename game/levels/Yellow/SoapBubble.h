#pragma once
// MorviTransform::Yellow::SoapBubble: one soap place of the soap step: the blob (_rtfBubble, its
// template scale 0, grown to 1 when the spray fills it) and the ring that marks the place
// (_goCircleTutorial).

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"

namespace MorviTransform::Yellow {

class SoapBubble : public engine::Component {
    ENGINE_COMPONENT(SoapBubble, "MorviTransform.Yellow.SoapBubble")
public:
    void Fields(engine::FieldVisitor& v) override;

    engine::RectTransform* RtfBubble() const { return _rtfBubble.Get(); }
    engine::Node* GOCircleTutorial() const { return _goCircleTutorial.Get(); }

private:
    engine::Ref<engine::RectTransform> _rtfBubble;
    engine::Ref<engine::Node> _goCircleTutorial;
};

}  // namespace MorviTransform::Yellow
