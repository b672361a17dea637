/*
 * Runs two independent tweens per change, one on the knob and one on the track, killing the
 * previous tween on each first so that two never pull at the same target.
 */
#include "game/shell/ui/ImageSlider.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(ImageSlider)

void ImageSlider::Fields(engine::FieldVisitor& v) {
    v.Field("rectOff", rectOff);
    v.Field("rectOn", rectOn);
    v.Field("tmpText", tmpText);
    v.Field("rectIcon", rectIcon);
    v.Field("img", img);
    v.Field("duration", duration, 0.25f);
    v.Field("colorActive", colorActive);
    v.Field("colorDeactive", colorDeactive);
}

void ImageSlider::OnChangeValue(bool isOn) {
    if (engine::RectTransform* knob = rectIcon.Get()) {
        engine::Tween::Kill(knob);
        engine::RectTransform* marker = (isOn ? rectOn : rectOff).Get();
        // Without a marker the knob tweens to where it already is, so the completion callback
        // still sets the label.
        const float x = marker ? marker->anchoredPosition().x : knob->anchoredPosition().x;
        // The callback holds a Ref and resolves it when the slide ends, because the text may be
        // gone by then.
        engine::Ref<engine::Text> label = tmpText;
        engine::Tween::AnchorPosX(knob, x, duration).SetEase(engine::Ease::Linear).OnComplete([label, isOn] {
            if (engine::Text* t = label.Get()) t->SetText(isOn ? "ON" : "OFF");
        });
    }
    if (engine::Image* track = img.Get()) {
        engine::Tween::Kill(track);
        engine::Tween::ColorTo(track, isOn ? colorActive : colorDeactive, duration);
    }
}
