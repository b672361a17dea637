/*
 * Moves a light band across a rectangle and draws it as one translucent quad. Enabling adds the
 * effect to a live list that the frame hook advances; each step derives the band position from the
 * elapsed time, and Draw maps that position to a slice of the rect.
 */
#include "engine/fx/UIShiny.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/LiveList.h"
#include "engine/base/StaticReset.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIShiny)

namespace {
LiveList<UIShiny>& Live() {
    static LiveList<UIShiny> list;
    return list;
}
StaticResetRegistrar resetLive([] { Live().Clear(); });
FrameHookRegistrar advanceHook(Phase::Animation, 31, "shine effects",
                               [] { UIShiny::AdvanceAll(Time::deltaTime()); });
}  // namespace

UIShiny::UIShiny() {
    _raycastTarget = false;
}

void UIShiny::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("duration", _duration, 1.0f);
    v.Field("loop", _loop, true);
    v.Field("loopDelay", _loopDelay);
    v.Field("playOnEnable", _playOnEnable);
    v.Field("width", _width, 0.25f);
    v.Field("brightness", _brightness, 1.0f);
    v.Field("effectFactor", _factor);
}

void UIShiny::SetEffectFactor(float f) {
    // While playing, the next Advance overwrites this value from the elapsed time.
    _factor = math::Clamp01(f);
}

void UIShiny::Play(bool reset) {
    // Without reset, the sweep resumes from the time at which it was stopped.
    if (reset) {
        _time = 0;
        _factor = 0;
    }
    _playing = true;
}

void UIShiny::Stop(bool reset) {
    _playing = false;
    if (reset) {
        _time = 0;
        _factor = 0;
    }
}

void UIShiny::OnEnable() {
    Live().Add(this);
    if (_playOnEnable) Play(true);
}

void UIShiny::OnDisable() {
    // The playing flag and the time are kept, so a sweep cut off here continues on enabling unless
    // playOnEnable restarts it.
    Live().Remove(this);
}

void UIShiny::AdvanceAll(float deltaTime) {
    Live().ForEach([&](UIShiny& s) { World::Guard(&s, "shine update", [&] { s.Advance(deltaTime); }); });
}

void UIShiny::Advance(float deltaTime) {
    if (!_playing || !(deltaTime > 0)) return;
    double d = std::max(1e-3f, _duration);
    double cycle = d + std::max(0.0f, _loopDelay);
    _time += deltaTime;
    if (!_loop && _time >= d - 1e-9) {
        _factor = 1;
        _playing = false;
        return;
    }
    // With duration 1 and loopDelay 0.5, a time of 1.75 wraps to 0.25 and gives factor 0.25. A
    // time of 1.2 is in the delay, so the factor holds at 1.
    double t = std::fmod(_time, cycle);
    _factor = static_cast<float>(std::min(1.0, t / d));
}

void UIShiny::Draw(DrawContext& ctx) const {
    if (!ctx.list || !_playing) return;
    Rect r = Transform().rect();
    float w = std::clamp(_width, 0.01f, 1.0f);
    // The band's centre travels from one band width before the rect to one after it.
    float centre = -w + _factor * (1 + 2 * w);
    // For width 0.25 the centre runs from -0.25 to 1.25. Factor 0.5 covers 0.375 to 0.625 of the
    // rect, while at 0 and 1 both edges clamp to the same side and nothing is drawn.
    float x0 = std::clamp(centre - w / 2, 0.0f, 1.0f), x1 = std::clamp(centre + w / 2, 0.0f, 1.0f);
    if (x1 <= x0) return;
    Affine2 m = Transform().WorldMatrix();
    float ax = r.x + x0 * r.width, bx = r.x + x1 * r.width;
    DrawItem item;
    item.kind = DrawItem::Kind::Quad;
    item.corners = {m.Apply({ax, r.y}), m.Apply({ax, r.yMax()}), m.Apply({bx, r.yMax()}), m.Apply({bx, r.y})};
    Color c = DrawColor(ctx);
    item.color = {c.r, c.g, c.b, c.a * 0.45f * math::Clamp01(_brightness)};
    item.clip = ctx.clip;
    ctx.list->Add(std::move(item));
}

}  // namespace engine
