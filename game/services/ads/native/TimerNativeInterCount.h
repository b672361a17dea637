#pragma once
// TimerNativeInterCount: the countdown of the native interstitial. Each time its object is
// enabled: the close button's holder hides, the count text shows 5 and falls evenly (linear) to 0
// over 4 s of real time (it runs while the time scale is 0; the text is the value truncated, so
// each of 4, 3, 2, 1 and 0 shows for 0.8 s), then the count hides and the close button shows.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class TimerNativeInterCount : public engine::Component {
    ENGINE_COMPONENT(TimerNativeInterCount, "TimerNativeInterCount")
public:
    static constexpr float kSeconds = 4.0f;

    engine::Ref<engine::Text> _timeTxt;
    engine::Ref<engine::Node> _closeObj;
    int count = 3;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenHandle _tween;
};
