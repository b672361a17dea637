#pragma once
// ImageSlider: the animated on/off switch of the settings popup. OnChangeValue slides the knob to
// its on or off marker and tints the track; the label changes to "ON" / "OFF" only when the knob's
// slide completes, so a second call during a slide kills it and starts from where the knob is.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class ImageSlider : public engine::Component {
    ENGINE_COMPONENT(ImageSlider, "ImageSlider")
public:
    engine::Ref<engine::RectTransform> rectOff;   // its anchored X is the knob's off place
    engine::Ref<engine::RectTransform> rectOn;    // its anchored X is the knob's on place
    engine::Ref<engine::Text> tmpText;            // "ON" or "OFF"
    engine::Ref<engine::RectTransform> rectIcon;  // the knob
    engine::Ref<engine::Image> img;               // the track, tinted by state
    float duration = 0.25f;
    engine::Color colorActive{0.30f, 0.69f, 0.31f, 1};
    engine::Color colorDeactive{0.62f, 0.62f, 0.62f, 1};

    void Fields(engine::FieldVisitor& v) override;

    void OnChangeValue(bool isOn);
};
