/*
 * Animates and draws skeleton components. Enabled components sit in one shared live list; a hook
 * in the animation phase advances each one's AnimationState by the scaled frame delta and then
 * writes its slot keys into the Skeleton. Drawing later computes the bones from that state and
 * changes nothing but the mutable pose. Initialize connects data, skin and starting animation, and
 * Awake runs it unless a caller already has.
 */
#include "engine/anim/SkeletonView.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/LiveList.h"
#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SkeletonView)
ENGINE_REGISTER_COMPONENT(SceneSkeleton)

namespace {
LiveList<SkeletonComponent>& Live() {
    static LiveList<SkeletonComponent> list;
    return list;
}
StaticResetRegistrar resetLive([] { Live().Clear(); });

// Phase 6, after the tweens (order 0) and before the keyframe animators (20) and particles (30).
FrameHookRegistrar advanceHook(Phase::Animation, 10, "skeleton views",
                               [] { SkeletonComponent::AdvanceAll(Time::deltaTime()); });

// A soft colour per skeleton name, so characters are told apart at a glance.
Color SoftColor(const std::string& name) {
    // FNV-1a over the name's bytes, with its usual offset basis and prime. Reading each char as
    // unsigned makes bytes above 127 hash alike whether or not plain char is signed.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    float hue = static_cast<float>(h % 360u);
    float s = 0.35f, v = 0.92f;
    // HSV to RGB at fixed saturation and value: c is the chroma, x the second channel and m the
    // lift added to all three. Hue 90 gives c = 0.322, x = 0.161 and m = 0.598, so the colour is
    // about (0.759, 0.92, 0.598).
    float c = v * s;
    float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
    float m = v - c;
    float r = 0, g = 0, b = 0;
    if (hue < 60)
        r = c, g = x;
    else if (hue < 120)
        r = x, g = c;
    else if (hue < 180)
        g = c, b = x;
    else if (hue < 240)
        g = x, b = c;
    else if (hue < 300)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, 1};
}
}  // namespace

SkeletonComponent::SkeletonComponent() {
    _raycastTarget = false;
}

void SkeletonComponent::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("skeletonDataAsset", _dataName);
    v.Field("initialSkinName", _initialSkin);
    v.Field("startingAnimation", _startingAnimation);
    v.Field("startingLoop", _startingLoop);
    v.Field("timeScale", _timeScale, 1.0f);
}

void SkeletonComponent::SetTimeScale(float scale) {
    // Negated so that NaN, which fails every comparison, is rejected along with negative values;
    // the old scale stays. Zero passes and holds the view still.
    if (!(scale >= 0)) {
        Log::Errorf("{}: timeScale {} rejected (must be >= 0)", Path(), scale);
        return;
    }
    _timeScale = scale;
}

void SkeletonComponent::Initialize() {
    _initialized = true;
    _state.SetOwner(this);
    _skeleton.SetOwner(this);
    std::shared_ptr<const engine::SkeletonData> data;
    if (!_dataName.empty()) {
        data = LoadSkeletonData(_dataName.name);
        if (!data) Log::Errorf("{}: skeleton data '{}' not found", Path(), _dataName.name);
    }
    _state.SetData(data);
    _skeleton.SetData(data);
    if (!data) return;
    // A completing entry leaves its last slot keys even when a handler replaces it at once.
    if (!_completeHook)
        _completeHook = _state.Complete.Add([this](TrackEntry e) {
            // The token stored above keeps a second Initialize from adding this handler again.
            // Passing the duration as the time picks the keys at the animation's end.
            if (e) SkeletonPose::ApplyEntrySlots(*e.Get(), e->Duration(), _skeleton);
        });
    if (!_initialSkin.empty()) _skeleton.SetSkin(_initialSkin.name);
    if (!_startingAnimation.empty()) _state.SetAnimation(0, _startingAnimation.name, _startingLoop);
}

void SkeletonComponent::SetSkeletonDataName(const std::string& name) {
    _dataName = SkeletonName(name);
    Initialize();
}

void SkeletonComponent::Awake() {
    if (!_initialized) Initialize();
}

void SkeletonComponent::OnEnable() {
    Live().Add(this);
}
void SkeletonComponent::OnDisable() {
    Live().Remove(this);
}

void SkeletonComponent::AdvanceFrame(float deltaTime) {
    // The state moves first so that the slot keys are read at the new time; the other order would
    // leave slots one update behind.
    _state.Update(deltaTime * _timeScale);
    SkeletonPose::ApplySlots(_state, _skeleton);
}

std::size_t SkeletonComponent::LiveCount() {
    return Live().Size();
}

void SkeletonComponent::AdvanceAll(float deltaTime) {
    Live().ForEach([&](SkeletonComponent& view) {
        World::Guard(&view, "skeleton update", [&] { view.AdvanceFrame(deltaTime); });
    });
}

std::string SkeletonComponent::Label() const {
    std::string label =
        _skeleton.Data() ? (_skeleton.Data()->name.empty() ? _dataName.name : _skeleton.Data()->name)
                         : (_dataName.empty() ? std::string("<no skeleton>") : _dataName.name + " (missing)");
    if (!_skeleton.SkinName().empty()) label += "\nskin: " + _skeleton.SkinName();
    TrackEntry t0 = _state.GetCurrent(0);
    if (t0 && !t0->IsEmptyAnimation()) {
        char pct[16];
        // The small tolerance absorbs float rounding: 28.99999 reads 29%, while 99.5 is still
        // floored to 99% and does not claim completion early.
        std::snprintf(pct, sizeof pct, " %d%%",
                      static_cast<int>(std::floor(t0->Progress() * 100.0f + 1e-4f)));
        label += "\n" + t0->AnimationName() + pct;
    }
    TrackEntry t1 = _state.GetCurrent(1);
    if (t1 && !t1->IsEmptyAnimation()) label += "\ntrack 1: " + t1->AnimationName();
    return label;
}

void SkeletonComponent::Draw(DrawContext& ctx) const {
    if (!ctx.list) return;
    Color base = DrawColor(ctx);
    if (_skeleton.Data() && _skeleton.Data()->HasRig()) {
        _pose.Compute(_state, _skeleton);
        // The root goes to the rectangle's centre: x = -50 with width 100 gives tx = 0.
        Rect r = Transform().rect();
        Affine2 centre;
        centre.tx = r.x + r.width / 2;
        centre.ty = r.y + r.height / 2;
        _pose.AppendDraw(_skeleton, Transform().WorldMatrix() * centre, base, ctx.clip, *ctx.list);
        return;
    }
    // No rig to draw (missing data or an events-only skeleton): a neutral shape, named only with
    // the asset-name debug key.
    Color soft = SoftColor(_dataName.name);
    DrawItem box;
    box.kind = DrawItem::Kind::Quad;
    box.corners = WorldQuad();
    // The soft colour is opaque, so the alpha comes from the base alone, halved to keep the
    // placeholder see-through.
    box.color = {soft.r * base.r, soft.g * base.g, soft.b * base.b, base.a * 0.5f};
    box.label = Label();
    box.rounded = true;
    box.fontSize = 36;
    box.clip = ctx.clip;
    ctx.list->Add(std::move(box));
}

}  // namespace engine
