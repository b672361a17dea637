#pragma once
// MorviTransform::Blob: one blob of a blob step (a soap blob, a foam dab): a picture (_imgSoap,
// its rectangle is what tools are tested against) that the placing form scales up to 1 and the
// removing form down to 0. A level's blob class derives it for its own type name; both forms of a
// level hold the same blobs, so the removing step takes away what the placing step put on.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

namespace MorviTransform {

class Blob : public engine::Component {
    ENGINE_COMPONENT(Blob, "MorviTransform.Blob")
public:
    static constexpr float kScaleTime = 0.2f;

    void Fields(engine::FieldVisitor& v) override;
    engine::Image* ImgSoap() const { return _imgSoap.Get(); }
    engine::RectTransform* RectSoap() const { return _imgSoap ? &_imgSoap->Transform() : nullptr; }
    // Tweens the picture's uniform scale to `value` over `duration` (the tween dies with it).
    void SetScale(float value, float duration);

private:
    engine::Ref<engine::Image> _imgSoap;
};

}  // namespace MorviTransform
