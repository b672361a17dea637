#pragma once
// Tweens (ARCHITECTURE §7, ENGINE-SEMANTICS §5): value tweens, rect-transform shortcuts, punches,
// paths, sequences and delayed calls, advanced by one pooled manager in phase 6 of the frame
// (scaled tweens, then real-time ones, each in creation order).
//
//     using namespace engine;
//     Tween::AnchorPosX(panel, 500, 0.5f).SetEase(Ease::InBack).SetId("GAMEPLAY").OnComplete([this] { Done();
//     }); Tween::Scale(node, 1.2f, 0.3f).SetLoops(-1, LoopType::Yoyo); Tween::Value(0, score, 1.0f,
//     [this](int v) { _text->SetText(std::to_string(v) + "%"); }); TweenHandle hide =
//     Tween::DelayedCall(2.0f, [this] { OnHide(); }).SetId("GAMEPLAY");  // real time Sequence s =
//     Tween::Sequence().Append(Tween::Scale(hint, 1.2f, 0.3f)).AppendInterval(0.2f).SetLoops(-1);
//     Tween::Kill("GAMEPLAY");           // no OnComplete unless Kill(id, true)
//
// Timing: a tween created before phase 6 of frame N first advances in that phase by the frame's
// full step; one created inside phase 6 (from a tween callback) first advances in frame N+1.
// Start values are captured at the first advance after the delay; From() applies its value at
// once. A 0-duration tween applies its end value and completes at its first advance.
//
// Handles are generation-checked: a handle to a finished, killed or reused tween reads as
// inactive and every call on it does nothing. Options are set right after creation, before the
// first advance; setting one later takes effect from the next advance.
//
// Targets: shortcuts target the rect transform (a node and its transform are the same target);
// image and canvas-group tweens (UiTweens.h) target those components; value tweens, sequences and
// delayed calls have a target only through SetTarget. A tween dies silently (no callback at all)
// when its target is destroyed. Kill(target) matches the exact target.
//
// Callbacks run inside the tween phase; exceptions escaping them (NullRefError included) are
// logged with the target's path. A tween may kill itself or others from its callbacks.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SmallFunction.h"

namespace engine {

class Object;
class Node;
class RectTransform;

using TweenCallback = SmallFunction<void(), 48>;

// The common part of every handle: queries and control. Cheap to copy (8 bytes).
class TweenRef {
public:
    constexpr TweenRef() = default;
    // Engine use: a handle from raw slot and generation.
    constexpr TweenRef(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _gen(generation) {}

    // Alive: not finished, not killed, target (and nested targets) not destroyed.
    bool IsActive() const;
    // Active and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    // Seconds played on the tween's own clock, delay excluded; with includeLoops false, within
    // the current play only.
    float Elapsed(bool includeLoops = true) const;
    // One play, or all plays (infinity for endless loops); the delay is not included.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    float Delay() const;
    // Part of a sequence (controlled by it: kill, pause and play on it are ignored).
    bool IsNested() const;

    // Kills the tween: OnKill runs, OnComplete only with complete = true (end values applied
    // first; endless loops are never completed). Nothing for a dead handle.
    void Kill(bool complete = false) const;
    // Applies the end values, runs OnComplete and removes the tween (Kill(true)).
    void Complete() const { Kill(true); }
    void Pause() const;
    void Play() const;
    void TogglePause() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenRef& o) const { return _slot == o._slot && _gen == o._gen; }
    void Reset() { _slot = 0, _gen = 0; }
    std::uint32_t Slot() const { return _slot; }
    std::uint32_t Generation() const { return _gen; }

protected:
    void DoSetEase(Ease e) const;
    void DoSetCurve(const AnimationCurve& c) const;
    void DoSetLoops(int loops, LoopType type) const;
    void DoSetDelay(float seconds) const;
    void DoSetRelative(bool on) const;
    void DoSetId(std::string_view id) const;
    void DoSetTarget(const Object* target) const;
    void DoSetUpdate(bool ignoreTimeScale) const;
    void DoFrom(bool relative) const;
    enum class Cb : std::uint8_t { Start, Update, StepComplete, Complete, Kill };
    void DoSetCallback(Cb which, TweenCallback&& fn) const;

    std::uint32_t _slot = 0;
    std::uint32_t _gen = 0;
};

// Fluent options shared by tweens and sequences; each returns the same handle.
template <class Self>
class TweenOptions : public TweenRef {
public:
    using TweenRef::TweenRef;

    Self SetEase(Ease e) const {
        DoSetEase(e);
        return self();
    }
    Self SetEase(const AnimationCurve& curve) const {
        DoSetCurve(curve);
        return self();
    }
    // loops = total plays (1 = once), -1 = forever.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        DoSetLoops(loops, type);
        return self();
    }
    // Before the first play only, on the tween's own clock.
    Self SetDelay(float seconds) const {
        DoSetDelay(seconds);
        return self();
    }
    // End = start + given value (start captured at the first advance after the delay).
    Self SetRelative(bool on = true) const {
        DoSetRelative(on);
        return self();
    }
    // "" = untagged.
    Self SetId(std::string_view id) const {
        DoSetId(id);
        return self();
    }
    // For Kill(target) and for dying with it. A node stands for its rect transform.
    Self SetTarget(const Object* target) const {
        DoSetTarget(target);
        return self();
    }
    template <class T>
    Self SetTarget(const Ref<T>& target) const {
        DoSetTarget(target.Get());
        return self();
    }
    // true: real (unscaled) time; false: scaled game time.
    Self SetUpdate(bool ignoreTimeScale) const {
        DoSetUpdate(ignoreTimeScale);
        return self();
    }

    // First advance after the delay, once, before the first value is applied.
    Self OnStart(TweenCallback fn) const {
        DoSetCallback(Cb::Start, std::move(fn));
        return self();
    }
    // After each applied value.
    Self OnUpdate(TweenCallback fn) const {
        DoSetCallback(Cb::Update, std::move(fn));
        return self();
    }
    // End of each play.
    Self OnStepComplete(TweenCallback fn) const {
        DoSetCallback(Cb::StepComplete, std::move(fn));
        return self();
    }
    // After the last play (never for endless loops), or Kill(true).
    Self OnComplete(TweenCallback fn) const {
        DoSetCallback(Cb::Complete, std::move(fn));
        return self();
    }
    // Explicit kill and removal after completion; not when the target is destroyed.
    Self OnKill(TweenCallback fn) const {
        DoSetCallback(Cb::Kill, std::move(fn));
        return self();
    }

private:
    Self self() const { return Self(_slot, _gen); }
};

// A tween, a delayed call or (stored generically) a sequence.
class TweenHandle : public TweenOptions<TweenHandle> {
public:
    using TweenOptions<TweenHandle>::TweenOptions;
    TweenHandle(const TweenRef& r) : TweenOptions<TweenHandle>(r.Slot(), r.Generation()) {}

    // Runs from the given end value to the value current now; the given value is applied at once.
    // relative: from current + given.
    TweenHandle From(bool relative = false) const {
        DoFrom(relative);
        return *this;
    }
};

// A timeline of tweens, intervals and callbacks. Items must be added before the first advance.
// Its own timeline is linear unless given an ease; Restart loops rewind every nested tween to the
// start values it captured in the first run.
class Sequence : public TweenOptions<Sequence> {
public:
    using TweenOptions<Sequence>::TweenOptions;

    // At the current end.
    Sequence Append(const TweenRef& t) const;
    // At the start of the last added tween or interval (callbacks do not count).
    Sequence Join(const TweenRef& t) const;
    // At a time (may lie past the end).
    Sequence Insert(float atPosition, const TweenRef& t) const;
    // At 0, everything else shifted later by its duration.
    Sequence Prepend(const TweenRef& t) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback fn) const;
    Sequence InsertCallback(float atPosition, TweenCallback fn) const;
    Sequence PrependCallback(TweenCallback fn) const;
};

// Shortcut targets: a rect transform, a node (its transform) or a Ref to either.
struct TransformArg {
    RectTransform* rt = nullptr;
    TransformArg(RectTransform& r) : rt(&r) {}
    TransformArg(RectTransform* r) : rt(r) {}
    TransformArg(Node& n);
    TransformArg(Node* n);
    TransformArg(const Ref<RectTransform>& r);
    TransformArg(const Ref<Node>& r);
};

namespace tween_detail {
// Value packing for the templated value tweens.
template <class T>
struct ValueTraits;
template <>
struct ValueTraits<float> {
    static constexpr int dims = 1;
    static void Pack(float v, float* o) { o[0] = v; }
    static float Unpack(const float* v) { return v[0]; }
};
template <>
struct ValueTraits<int> {
    static constexpr int dims = 1;
    static void Pack(int v, float* o) { o[0] = static_cast<float>(v); }
    static int Unpack(const float* v) { return static_cast<int>(v[0]); }  // already rounded
};
template <>
struct ValueTraits<Vector2> {
    static constexpr int dims = 2;
    static void Pack(Vector2 v, float* o) { o[0] = v.x, o[1] = v.y; }
    static Vector2 Unpack(const float* v) { return {v[0], v[1]}; }
};
template <>
struct ValueTraits<Vector3> {
    static constexpr int dims = 3;
    static void Pack(Vector3 v, float* o) { o[0] = v.x, o[1] = v.y, o[2] = v.z; }
    static Vector3 Unpack(const float* v) { return {v[0], v[1], v[2]}; }
};
template <>
struct ValueTraits<Color> {
    static constexpr int dims = 4;
    static void Pack(Color v, float* o) { o[0] = v.r, o[1] = v.g, o[2] = v.b, o[3] = v.a; }
    static Color Unpack(const float* v) { return {v[0], v[1], v[2], v[3]}; }
};

using Getter = SmallFunction<void(float*), 48>;
using Setter = SmallFunction<void(const float*), 48>;

TweenHandle MakeAccessor(int dims, bool isInt, Getter get, Setter set, const float* end, float duration);
TweenHandle MakeValueCallback(int dims, bool isInt, const float* from, const float* to, float duration,
                              Setter onValue);
}  // namespace tween_detail

namespace Tween {

// ---- value tweens ----------------------------------------------------------------------------
// Straight onto a value: the pointer must outlive the tween (or SetTarget its owner).
TweenHandle To(float* value, float end, float duration);
TweenHandle To(int* value, int end, float duration);  // whole values, halves to even, ends on end
TweenHandle To(Vector2* value, Vector2 end, float duration);
TweenHandle To(Vector3* value, Vector3 end, float duration);
TweenHandle To(Color* value, Color end, float duration);

// Getter / setter: To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f). The value type is
// the getter's (float, int, Vector2, Vector3 or Color).
template <class G, class S, class T = std::decay_t<std::invoke_result_t<G&>>>
TweenHandle To(G getter, S setter, std::type_identity_t<T> end, float duration) {
    using Tr = tween_detail::ValueTraits<T>;
    float e[4] = {0, 0, 0, 0};
    Tr::Pack(end, e);
    return tween_detail::MakeAccessor(
        Tr::dims, std::is_same_v<T, int>, [g = std::move(getter)](float* out) mutable { Tr::Pack(g(), out); },
        [s = std::move(setter)](const float* v) mutable { s(Tr::Unpack(v)); }, e, duration);
}

// A per-update callback with the eased value: Value(0, 87, 1.0f, [](int v) { ... }).
template <class T, class F>
TweenHandle Value(T from, std::type_identity_t<T> to, float duration, F onValue) {
    using Tr = tween_detail::ValueTraits<T>;
    float a[4] = {0, 0, 0, 0}, b[4] = {0, 0, 0, 0};
    Tr::Pack(from, a);
    Tr::Pack(to, b);
    return tween_detail::MakeValueCallback(
        Tr::dims, std::is_same_v<T, int>, a, b, duration,
        [f = std::move(onValue)](const float* v) mutable { f(Tr::Unpack(v)); });
}
template <class F>
TweenHandle Float(float from, float to, float duration, F onValue) {
    return Value<float>(from, to, duration, std::move(onValue));
}
template <class F>
TweenHandle Int(int from, int to, float duration, F onValue) {
    return Value<int>(from, to, duration, std::move(onValue));
}

// ---- rect transform shortcuts (target: the transform) ----------------------------------------
TweenHandle AnchorPos(TransformArg t, Vector2 end, float duration);
TweenHandle AnchorPosX(TransformArg t, float end, float duration);
TweenHandle AnchorPosY(TransformArg t, float end, float duration);
TweenHandle LocalMove(TransformArg t, Vector3 end, float duration);
TweenHandle LocalMoveX(TransformArg t, float end, float duration);
TweenHandle LocalMoveY(TransformArg t, float end, float duration);
// World position in pixels; the Vector2 form keeps z.
TweenHandle Move(TransformArg t, Vector3 end, float duration);
TweenHandle Move(TransformArg t, Vector2 end, float duration);
TweenHandle MoveX(TransformArg t, float end, float duration);
TweenHandle MoveY(TransformArg t, float end, float duration);
TweenHandle Scale(TransformArg t, float uniform, float duration);
TweenHandle Scale(TransformArg t, Vector3 end, float duration);
TweenHandle ScaleX(TransformArg t, float end, float duration);
TweenHandle ScaleY(TransformArg t, float end, float duration);
TweenHandle ScaleZ(TransformArg t, float end, float duration);
// Local Euler degrees. Fast: the short way per axis (exactly 180 goes the way the given value
// points); FastBeyond360 and relative tweens go the literal difference.
TweenHandle LocalRotate(TransformArg t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle LocalRotateZ(TransformArg t, float z, float duration, RotateMode mode = RotateMode::Fast);

// ---- punches: oscillate around the start value and end exactly on it ---------------------------
// About vibrato x duration swings (at least two) with a strength decaying linearly to zero;
// elasticity 1 swings as far to the opposite side, 0 only back to the start.
TweenHandle PunchPosition(TransformArg t, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1);
TweenHandle PunchAnchorPos(TransformArg t, Vector2 punch, float duration, int vibrato = 10,
                           float elasticity = 1);
TweenHandle PunchScale(TransformArg t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle PunchRotation(TransformArg t, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1);

// ---- paths (world positions) -------------------------------------------------------------------
// The target's world position at the first advance is prepended as the start; it moves at
// constant speed along the arc length, the ease mapping time to the travelled fraction.
// resolution = subdivisions per segment for the arc-length table. CubicBezier points come in
// groups of three (waypoint, first control, second control); another count is a bad call.
TweenHandle Path(TransformArg t, std::span<const Vector3> points, float duration,
                 PathType type = PathType::Linear, int resolution = 10);
inline TweenHandle Path(TransformArg t, std::initializer_list<Vector3> points, float duration,
                        PathType type = PathType::Linear, int resolution = 10) {
    return Path(t, std::span<const Vector3>(points.begin(), points.size()), duration, type, resolution);
}

// ---- delayed calls and sequences ---------------------------------------------------------------
// Calls fn after `seconds` (real time unless ignoreTimeScale is false); with SetLoops(n) at
// d, 2d, ... nd, then OnComplete once. A 0-second call fires at its first advance.
TweenHandle DelayedCall(float seconds, TweenCallback fn, bool ignoreTimeScale = true);
engine::Sequence Sequence();

// ---- control -----------------------------------------------------------------------------------
// Each returns how many tweens it reached. Nested tweens are reached only through their sequence.
int Kill(const TweenRef& tween, bool complete = false);
int Kill(std::string_view id, bool complete = false);
int Kill(const Object* target, bool complete = false);
inline int Kill(const Object& target, bool complete = false) {
    return Kill(&target, complete);
}
template <class T>
int Kill(const Ref<T>& target, bool complete = false) {
    return target ? Kill(target.Get(), complete) : 0;
}
int KillAll(bool complete = false);
int Complete(std::string_view id);
int Complete(const Object* target);
int Pause(std::string_view id);
int Pause(const Object* target);
int Play(std::string_view id);
int Play(const Object* target);
int PauseAll();
int PlayAll();
bool IsTweening(std::string_view id);
bool IsTweening(const Object* target);
// Live (not nested) tweens, sequences and delayed calls.
int ActiveCount();

}  // namespace Tween
}  // namespace engine
