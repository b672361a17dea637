/*
 * Each tween pairs a UI component with a PropertyOps table, whose getter copies the property into
 * a float array and whose setter writes that array back. The public functions hand the component,
 * its table, the end value and the duration to tween_detail::MakeOps and return its handle. Writes
 * go through the components' own setters, so the clamping in CanvasGroup::SetAlpha holds for
 * tweened values too.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::Tween {
namespace {
using tween_detail::PropertyOps;

// The cast is unchecked, so a table must only be paired with a target of its own component type.
inline CanvasGroup& CG(Object& o) {
    return static_cast<CanvasGroup&>(o);
}
inline Image& IM(Object& o) {
    return static_cast<Image&>(o);
}

const PropertyOps kGroupAlpha{[](Object& o, float* v) { v[0] = CG(o).alpha(); },
                              [](Object& o, const float* v) { CG(o).SetAlpha(v[0]); }, 1, false, "Fade"};
const PropertyOps kImageAlpha{[](Object& o, float* v) { v[0] = IM(o).color().a; },
                              [](Object& o, const float* v) {
                                  // The current colour is read again at each write, so r, g and b
                                  // changed meanwhile by other code survive an alpha tween.
                                  Color c = IM(o).color();
                                  c.a = v[0];
                                  IM(o).SetColor(c);
                              },
                              1, false, "Fade"};
// Getter, setter and the end array in ColorTo must agree on the order r, g, b, a.
const PropertyOps kImageColor{
    [](Object& o, float* v) {
        Color c = IM(o).color();
        v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
    },
    [](Object& o, const float* v) { IM(o).SetColor(Color(v[0], v[1], v[2], v[3])); }, 4, false, "ColorTo"};
const PropertyOps kImageFill{[](Object& o, float* v) { v[0] = IM(o).fillAmount(); },
                             [](Object& o, const float* v) { IM(o).SetFillAmount(v[0]); }, 1, false,
                             "FillAmount"};
}  // namespace

TweenHandle Fade(CanvasGroup* group, float endAlpha, float duration) {
    return tween_detail::MakeOps("Fade", group, &kGroupAlpha, &endAlpha, duration);
}

TweenHandle Fade(Image* image, float endAlpha, float duration) {
    return tween_detail::MakeOps("Fade", image, &kImageAlpha, &endAlpha, duration);
}

TweenHandle ColorTo(Image* image, Color end, float duration) {
    float e[4] = {end.r, end.g, end.b, end.a};
    return tween_detail::MakeOps("ColorTo", image, &kImageColor, e, duration);
}

TweenHandle FillAmount(Image* image, float end, float duration) {
    return tween_detail::MakeOps("FillAmount", image, &kImageFill, &end, duration);
}

}  // namespace engine::Tween
