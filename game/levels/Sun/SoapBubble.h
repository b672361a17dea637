#pragma once
// MorviTransform::Sun::SoapBubble: the soap bubble the shower rinses off in the Sun level's fourth
// step. Each OnWatering call (one per frame of water on the bubble) adds that frame's scaled time
// to _progress, so cleaning takes the same play time at any frame rate; the bubble fades as
// 1 - progress / 5, and at 5 it hides and raises Clean once. Progress only grows.

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"

namespace MorviTransform::Sun {

class SoapBubble : public engine::Component {
    ENGINE_COMPONENT(SoapBubble, "MorviTransform.Sun.SoapBubble")
public:
    static constexpr float kCleanProgress = 5.0f;

    engine::Event<> Clean;

    void Fields(engine::FieldVisitor& v) override;
    void OnWatering();
    // Adds `seconds` of water; OnWatering passes the frame's scaled time.
    void Water(float seconds);

    float Progress() const { return _progress; }
    engine::RectTransform* rectTransform() const { return _rectTransform.Get(); }

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _rectTransform;
    float _progress = 0;
    bool _cleaned = false;
};

}  // namespace MorviTransform::Sun
