/*
 * Holds back the close button behind a countdown. OnEnable resets both views and starts a tween
 * that writes the number and finally swaps the count for the button. OnDisable kills the tween, so
 * the next enable begins again from 5.
 */
#include "game/services/ads/native/TimerNativeInterCount.h"

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(TimerNativeInterCount)

void TimerNativeInterCount::Fields(engine::FieldVisitor& v) {
    v.Field("_timeTxt", _timeTxt);
    v.Field("_closeObj", _closeObj);
}

void TimerNativeInterCount::OnEnable() {
    if (engine::Node* close = _closeObj.Get()) close->SetActive(false);
    count = 5;
    engine::Text* text = _timeTxt.Get();
    // The completion hides the text's parent, so it has to be switched on again here.
    if (text && text->GetNode().Parent()) text->GetNode().Parent()->SetActive(true);
    if (text) text->SetText(fmt::format("{0}", count));
    // Two running tweens would write to the same text.
    _tween.Kill();
    engine::Ref<TimerNativeInterCount> self(this);
    // The value falls by 1.25 a second: after 1 s it is 3.75 and the text reads 3. The 5 shows
    // only at the very start, as anything below it truncates to 4.
    _tween = engine::Tween::Float(static_cast<float>(count), 0.0f, kSeconds,
                                  [self](float value) {
                                      TimerNativeInterCount* t = self.Get();
                                      if (engine::Text* txt = t ? t->_timeTxt.Get() : nullptr)
                                          txt->SetText(fmt::format("{0}", static_cast<int>(value)));
                                  })
                 .SetTarget(this)
                 .SetUpdate(true)
                 // Evenly, a number a step: eased, the "0" held for two seconds before the close.
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([self] {
                     TimerNativeInterCount* t = self.Get();
                     if (!t) return;
                     engine::Text* txt = t->_timeTxt.Get();
                     if (txt && txt->GetNode().Parent()) txt->GetNode().Parent()->SetActive(false);
                     if (engine::Node* close = t->_closeObj.Get()) close->SetActive(true);
                 });
}

void TimerNativeInterCount::OnDisable() {
    _tween.Kill();
}
