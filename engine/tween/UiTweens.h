#pragma once
// Tweens of UI components (ENGINE-SEMANTICS §5.1): canvas-group alpha, image colour, image alpha
// and image fill amount. Their target is the component itself, so Kill(image) leaves the
// tweens of the image's transform and of a canvas group on the same node running.
//
//     Tween::Fade(canvasGroup, 1, 0.3f);
//     Tween::Fade(image, 0, 0.2f).SetLoops(-1, LoopType::Yoyo);
//     Tween::FillAmount(bar, 1, 8.0f).SetEase(Ease::Linear);
//
// Canvas-group alpha is clamped to 0..1 by the group; image colour is stored as written (alpha
// tweens touch alpha only); the fill amount is clamped to 0..1 by the image.

#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Image;

namespace Tween {

TweenHandle Fade(CanvasGroup* group, float endAlpha, float duration);
inline TweenHandle Fade(CanvasGroup& group, float endAlpha, float duration) {
    return Fade(&group, endAlpha, duration);
}
TweenHandle Fade(Image* image, float endAlpha, float duration);
inline TweenHandle Fade(Image& image, float endAlpha, float duration) {
    return Fade(&image, endAlpha, duration);
}
TweenHandle ColorTo(Image* image, Color end, float duration);
inline TweenHandle ColorTo(Image& image, Color end, float duration) {
    return ColorTo(&image, end, duration);
}
TweenHandle FillAmount(Image* image, float end, float duration);
inline TweenHandle FillAmount(Image& image, float end, float duration) {
    return FillAmount(&image, end, duration);
}

template <class T>
TweenHandle Fade(const Ref<T>& c, float endAlpha, float duration) {
    return Fade(c.Get(), endAlpha, duration);
}
template <class T>
TweenHandle ColorTo(const Ref<T>& c, Color end, float duration) {
    return ColorTo(c.Get(), end, duration);
}
template <class T>
TweenHandle FillAmount(const Ref<T>& c, float end, float duration) {
    return FillAmount(c.Get(), end, duration);
}

}  // namespace Tween
}  // namespace engine
