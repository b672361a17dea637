#pragma once
// ScratchCardTutorial: a blinking hint image over an area to scratch. While enabled the image
// fades from alpha 0 to 0.8 over 0.5 s and back, forever; disabling kills the blink and leaves
// the alpha where it was.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class ScratchCardTutorial : public engine::Component {
    ENGINE_COMPONENT(ScratchCardTutorial, "ScratchCardTutorial")
public:
    static constexpr float kBlinkAlpha = 0.8f;
    static constexpr float kBlinkDuration = 0.5f;

    void Fields(engine::FieldVisitor& v) override { v.Field("_image", _image); }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Image> _image;
};
