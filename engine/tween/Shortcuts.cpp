// Rect-transform shortcuts, value tweens, punches, paths, delayed calls and sequence creation.

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// A null node pointer or an empty Ref becomes a null rt instead of failing here; the shortcut that
// receives it logs the call name and returns an inactive handle.
TransformArg::TransformArg(Node& n) : rt(&n.Transform()) {}
TransformArg::TransformArg(Node* n) : rt(n ? &n->Transform() : nullptr) {}
TransformArg::TransformArg(const Ref<RectTransform>& r) : rt(r.Get()) {}
TransformArg::TransformArg(const Ref<Node>& r) : rt(r ? &r->Transform() : nullptr) {}

namespace tween_detail {
namespace {

// The cast is unchecked, so the tables below may only be attached to a record whose target really
// is a RectTransform. MakeOps accepts any Object, which leaves that pairing to its caller.
inline RectTransform& RT(Object& o) {
    return static_cast<RectTransform&>(o);
}

// clang-format off
const PropertyOps kAnchorPos{
    [](Object& o, float* v) { Vector2 p = RT(o).anchoredPosition(); v[0] = p.x, v[1] = p.y; },
    [](Object& o, const float* v) { RT(o).SetAnchoredPosition({v[0], v[1]}); }, 2, false, "AnchorPos"};
// Single-axis setters read the current vector, replace one component and write it back. An X tween
// and a Y tween can therefore run on the same transform without overwriting each other's axis.
const PropertyOps kAnchorPosX{
    [](Object& o, float* v) { v[0] = RT(o).anchoredPosition().x; },
    [](Object& o, const float* v) { Vector2 p = RT(o).anchoredPosition(); p.x = v[0]; RT(o).SetAnchoredPosition(p); },
    1, false, "AnchorPosX"};
const PropertyOps kAnchorPosY{
    [](Object& o, float* v) { v[0] = RT(o).anchoredPosition().y; },
    [](Object& o, const float* v) { Vector2 p = RT(o).anchoredPosition(); p.y = v[0]; RT(o).SetAnchoredPosition(p); },
    1, false, "AnchorPosY"};
const PropertyOps kLocalPos{
    [](Object& o, float* v) { Vector3 p = RT(o).localPosition(); v[0] = p.x, v[1] = p.y, v[2] = p.z; },
    [](Object& o, const float* v) { RT(o).SetLocalPosition({v[0], v[1], v[2]}); }, 3, false, "LocalMove"};
const PropertyOps kLocalPosX{
    [](Object& o, float* v) { v[0] = RT(o).localPosition().x; },
    [](Object& o, const float* v) { Vector3 p = RT(o).localPosition(); p.x = v[0]; RT(o).SetLocalPosition(p); },
    1, false, "LocalMoveX"};
const PropertyOps kLocalPosY{
    [](Object& o, float* v) { v[0] = RT(o).localPosition().y; },
    [](Object& o, const float* v) { Vector3 p = RT(o).localPosition(); p.y = v[0]; RT(o).SetLocalPosition(p); },
    1, false, "LocalMoveY"};
const PropertyOps kWorldPos{
    [](Object& o, float* v) { Vector3 p = RT(o).position(); v[0] = p.x, v[1] = p.y, v[2] = p.z; },
    [](Object& o, const float* v) { RT(o).SetPosition(Vector3(v[0], v[1], v[2])); }, 3, false, "Move"};
// Used by the Vector2 form of Move. Only x and y are read and written, so z is never captured or
// interpolated.
const PropertyOps kWorldPosXY{
    [](Object& o, float* v) { Vector3 p = RT(o).position(); v[0] = p.x, v[1] = p.y; },
    [](Object& o, const float* v) { RT(o).SetPosition(Vector2(v[0], v[1])); }, 2, false, "Move"};
const PropertyOps kWorldPosX{
    [](Object& o, float* v) { v[0] = RT(o).position().x; },
    [](Object& o, const float* v) { Vector3 p = RT(o).position(); p.x = v[0]; RT(o).SetPosition(p); },
    1, false, "MoveX"};
const PropertyOps kWorldPosY{
    [](Object& o, float* v) { v[0] = RT(o).position().y; },
    [](Object& o, const float* v) { Vector3 p = RT(o).position(); p.y = v[0]; RT(o).SetPosition(p); },
    1, false, "MoveY"};
const PropertyOps kScale{
    [](Object& o, float* v) { Vector3 s = RT(o).localScale(); v[0] = s.x, v[1] = s.y, v[2] = s.z; },
    [](Object& o, const float* v) { RT(o).SetLocalScale({v[0], v[1], v[2]}); }, 3, false, "Scale"};
const PropertyOps kScaleX{
    [](Object& o, float* v) { v[0] = RT(o).localScale().x; },
    [](Object& o, const float* v) { Vector3 s = RT(o).localScale(); s.x = v[0]; RT(o).SetLocalScale(s); },
    1, false, "ScaleX"};
const PropertyOps kScaleY{
    [](Object& o, float* v) { v[0] = RT(o).localScale().y; },
    [](Object& o, const float* v) { Vector3 s = RT(o).localScale(); s.y = v[0]; RT(o).SetLocalScale(s); },
    1, false, "ScaleY"};
const PropertyOps kScaleZ{
    [](Object& o, float* v) { v[0] = RT(o).localScale().z; },
    [](Object& o, const float* v) { Vector3 s = RT(o).localScale(); s.z = v[0]; RT(o).SetLocalScale(s); },
    1, false, "ScaleZ"};
// Reads the raw Euler angles and writes all three axes at once. The two rotation tables are the
// only ones here that set the boolean to true.
const PropertyOps kEuler{
    [](Object& o, float* v) { Vector3 e = RT(o).rawEulerAngles(); v[0] = e.x, v[1] = e.y, v[2] = e.z; },
    [](Object& o, const float* v) { RT(o).SetLocalEulerAngles({v[0], v[1], v[2]}); }, 3, true, "LocalRotate"};
// Unlike the other single-axis tables, this one writes through a dedicated Z setter and needs no
// read of the other axes first.
const PropertyOps kEulerZ{
    [](Object& o, float* v) { v[0] = RT(o).rawEulerAngles().z; },
    [](Object& o, const float* v) { RT(o).SetLocalRotationZ(v[0]); }, 1, true, "LocalRotateZ"};
// clang-format on

TweenHandle Shortcut(const char* call, const TransformArg& t, const PropertyOps& ops,
                     std::initializer_list<float> end, float duration) {
    // Four floats is the widest value a tween carries. The list must hold exactly ops.dims values,
    // because MakeOps copies that many from this array; a shorter list would leave zeros as end
    // values.
    float e[4] = {0, 0, 0, 0};
    int i = 0;
    for (float v : end) e[i++] = v;
    return MakeOps(call, t.rt, &ops, e, duration);
}

// Creates the tween as an ordinary shortcut, then marks the live record when the literal angle
// difference is wanted. For example, 0 to 270 degrees goes the short way, -90, under Fast, but
// turns the full +270 under FastBeyond360.
TweenHandle Rotation(const char* call, const TransformArg& t, const PropertyOps& ops,
                     std::initializer_list<float> end, float duration, RotateMode mode) {
    TweenHandle h = Shortcut(call, t, ops, end, duration);
    // Shortcut returns an empty handle for a bad target, so the record has to be looked up and
    // tested before its flags are touched.
    if (Rec* r = Manager::Get().Live(h); r && mode == RotateMode::FastBeyond360) r->flags |= fBeyond360;
    return h;
}

// A punch has no end value, so the record's slots are reused: b[0..2] hold the punch vector, b[3]
// the swing count and a[3] the elasticity. Slot 3 being taken, ops may have at most three
// dimensions.
TweenHandle Punch(const char* call, const TransformArg& t, const PropertyOps& ops, Vector3 punch,
                  float duration, int vibrato, float elasticity) {
    // Tested before Create so that a bad call takes no slot from the pool.
    if (!t.rt || t.rt->IsDestroyed()) {
        LogNullTarget(call);
        return {};
    }
    auto& m = Manager::Get();
    std::uint32_t s = m.Create(kPunch, duration);
    Rec& r = m.R(s);
    // The record keeps the target's id, not its pointer.
    r.target = t.rt->Id();
    r.out.ops = &ops;
    r.dims = ops.dims;
    // A two-dimensional table ignores z, so it is stored as zero.
    r.b[0] = punch.x, r.b[1] = punch.y, r.b[2] = ops.dims > 2 ? punch.z : 0.0f;
    // About vibrato x duration swings, at least two.
    double swings = std::floor(static_cast<double>(std::max(0, vibrato)) * r.duration + 1e-6);
    // Vibrato 10 over 0.5 s gives 5 swings; over 0.1 s it gives 1, raised to 2. The small addition
    // before the floor absorbs float error: 0.7f x 10 is 6.9999999 and would otherwise drop to 6.
    // The upper bound keeps a huge vibrato or duration from producing an unbounded count.
    r.b[3] = static_cast<float>(std::max(2.0, std::min(swings, 100000.0)));
    // A negative elasticity is treated as 0, which swings only back to the start.
    r.a[3] = std::max(0.0f, elasticity);
    return m.Handle(s);
}

}  // namespace

// Common maker for property tweens. It fills in only the end values; the start is not known yet,
// since the property may still change before the first advance.
TweenHandle MakeOps(const char* call, Object* target, const PropertyOps* ops, const float* end,
                    float duration) {
    if (!target || target->IsDestroyed()) {
        LogNullTarget(call);
        return {};
    }
    auto& m = Manager::Get();
    std::uint32_t s = m.Create(kOps, duration);
    Rec& r = m.R(s);
    r.target = target->Id();
    // Only the address is kept, so the table must outlive the tween. The ones in this file are
    // namespace-scope constants.
    r.out.ops = ops;
    r.dims = ops->dims;
    for (int i = 0; i < ops->dims; ++i) r.b[i] = end[i];
    return m.Handle(s);
}

// The callables are moved into the slot's Ext, while the numbers go in its Rec. No target is set,
// so whatever the getter and setter capture must stay valid until the tween ends, unless SetTarget
// ties it to an owner.
TweenHandle MakeAccessor(int dims, bool isInt, Getter get, Setter set, const float* end, float duration) {
    auto& m = Manager::Get();
    std::uint32_t s = m.Create(kAccessor, duration);
    Ext& x = m.X(s);
    x.getter = std::move(get);
    x.setter = std::move(set);
    Rec& r = m.R(s);
    r.dims = static_cast<std::uint8_t>(dims);
    if (isInt) r.flags |= fInt;
    for (int i = 0; i < dims; ++i) r.b[i] = end[i];
    return m.Handle(s);
}

// Takes both ends from the caller, as there is no getter to read a start value from.
TweenHandle MakeValueCallback(int dims, bool isInt, const float* from, const float* to, float duration,
                              Setter onValue) {
    auto& m = Manager::Get();
    std::uint32_t s = m.Create(kValueCallback, duration);
    m.X(s).setter = std::move(onValue);
    Rec& r = m.R(s);
    r.dims = static_cast<std::uint8_t>(dims);
    // Marks a[] as already holding the start value, so it is not to be captured at the first
    // advance.
    r.flags |= fStartFixed;
    if (isInt) r.flags |= fInt;
    for (int i = 0; i < dims; ++i) r.a[i] = from[i], r.b[i] = to[i];
    return m.Handle(s);
}

}  // namespace tween_detail

namespace Tween {
using namespace tween_detail;

namespace {
// Treats p as the first of dims consecutive floats, which is how one function serves float,
// Vector2, Vector3 and Color.
TweenHandle Pointer(const char* call, float* p, int dims, const float* end, float duration) {
    if (!p) {
        Log::Errorf("Tween.{}: the value pointer is null; no tween made", call);
        return {};
    }
    auto& m = Manager::Get();
    std::uint32_t s = m.Create(kFloatPtr, duration);
    Rec& r = m.R(s);
    r.out.ptr = p;
    r.dims = static_cast<std::uint8_t>(dims);
    for (int i = 0; i < dims; ++i) r.b[i] = end[i];
    return m.Handle(s);
}
}  // namespace

TweenHandle To(float* value, float end, float duration) {
    return Pointer("To", value, 1, &end, duration);
}
// Has its own body because the output is an int pointer. The end value travels as a float, so
// whole numbers are exact only up to 16,777,216 in magnitude; 16,777,217 would be stored as
// 16,777,216.
TweenHandle To(int* value, int end, float duration) {
    if (!value) {
        Log::Error("Tween.To: the value pointer is null; no tween made");
        return {};
    }
    auto& m = Manager::Get();
    std::uint32_t s = m.Create(kIntPtr, duration);
    Rec& r = m.R(s);
    r.out.iptr = value;
    r.dims = 1;
    r.flags |= fInt;
    r.b[0] = static_cast<float>(end);
    return m.Handle(s);
}
TweenHandle To(Vector2* value, Vector2 end, float duration) {
    float e[2] = {end.x, end.y};
    // Null is passed on explicitly, so Pointer can log it, rather than forming a member address
    // from a null pointer.
    return Pointer("To", value ? &value->x : nullptr, 2, e, duration);
}
TweenHandle To(Vector3* value, Vector3 end, float duration) {
    float e[3] = {end.x, end.y, end.z};
    return Pointer("To", value ? &value->x : nullptr, 3, e, duration);
}
TweenHandle To(Color* value, Color end, float duration) {
    float e[4] = {end.r, end.g, end.b, end.a};
    return Pointer("To", value ? &value->r : nullptr, 4, e, duration);
}

// In this family the values in braces must follow the component order of the table's getter and
// setter, and their count must match its dimensions.
TweenHandle AnchorPos(TransformArg t, Vector2 end, float d) {
    return Shortcut("AnchorPos", t, kAnchorPos, {end.x, end.y}, d);
}
TweenHandle AnchorPosX(TransformArg t, float end, float d) {
    return Shortcut("AnchorPosX", t, kAnchorPosX, {end}, d);
}
TweenHandle AnchorPosY(TransformArg t, float end, float d) {
    return Shortcut("AnchorPosY", t, kAnchorPosY, {end}, d);
}
TweenHandle LocalMove(TransformArg t, Vector3 end, float d) {
    return Shortcut("LocalMove", t, kLocalPos, {end.x, end.y, end.z}, d);
}
TweenHandle LocalMoveX(TransformArg t, float end, float d) {
    return Shortcut("LocalMoveX", t, kLocalPosX, {end}, d);
}
TweenHandle LocalMoveY(TransformArg t, float end, float d) {
    return Shortcut("LocalMoveY", t, kLocalPosY, {end}, d);
}
TweenHandle Move(TransformArg t, Vector3 end, float d) {
    return Shortcut("Move", t, kWorldPos, {end.x, end.y, end.z}, d);
}
TweenHandle Move(TransformArg t, Vector2 end, float d) {
    return Shortcut("Move", t, kWorldPosXY, {end.x, end.y}, d);
}
TweenHandle MoveX(TransformArg t, float end, float d) {
    return Shortcut("MoveX", t, kWorldPosX, {end}, d);
}
TweenHandle MoveY(TransformArg t, float end, float d) {
    return Shortcut("MoveY", t, kWorldPosY, {end}, d);
}
// One factor is written to all three axes, z included.
TweenHandle Scale(TransformArg t, float uniform, float d) {
    return Shortcut("Scale", t, kScale, {uniform, uniform, uniform}, d);
}
TweenHandle Scale(TransformArg t, Vector3 end, float d) {
    return Shortcut("Scale", t, kScale, {end.x, end.y, end.z}, d);
}
TweenHandle ScaleX(TransformArg t, float end, float d) {
    return Shortcut("ScaleX", t, kScaleX, {end}, d);
}
TweenHandle ScaleY(TransformArg t, float end, float d) {
    return Shortcut("ScaleY", t, kScaleY, {end}, d);
}
TweenHandle ScaleZ(TransformArg t, float end, float d) {
    return Shortcut("ScaleZ", t, kScaleZ, {end}, d);
}
TweenHandle LocalRotate(TransformArg t, Vector3 euler, float d, RotateMode mode) {
    return Rotation("LocalRotate", t, kEuler, {euler.x, euler.y, euler.z}, d, mode);
}
TweenHandle LocalRotateZ(TransformArg t, float z, float d, RotateMode mode) {
    return Rotation("LocalRotateZ", t, kEulerZ, {z}, d, mode);
}

// Punches the local position, so the swing follows the parent's axes, not the world's.
TweenHandle PunchPosition(TransformArg t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch("PunchPosition", t, kLocalPos, punch, d, vibrato, elasticity);
}
// The zero z only fills the Vector3 parameter; the table has two dimensions.
TweenHandle PunchAnchorPos(TransformArg t, Vector2 punch, float d, int vibrato, float elasticity) {
    return Punch("PunchAnchorPos", t, kAnchorPos, Vector3(punch.x, punch.y, 0), d, vibrato, elasticity);
}
TweenHandle PunchScale(TransformArg t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch("PunchScale", t, kScale, punch, d, vibrato, elasticity);
}
// Goes through Punch, not Rotation, so there is no RotateMode: the vector is an offset in degrees
// around the start angles.
TweenHandle PunchRotation(TransformArg t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch("PunchRotation", t, kEuler, punch, d, vibrato, elasticity);
}

// Stores the points and settings only. The curve itself needs the start position, which
// PathData::Build receives later.
TweenHandle Path(TransformArg t, std::span<const Vector3> points, float duration, PathType type,
                 int resolution) {
    if (!t.rt || t.rt->IsDestroyed()) {
        LogNullTarget("Path");
        return {};
    }
    // Must come after the target check, since the message reads the transform's path.
    if (points.empty()) {
        Log::Errorf("Tween.Path: no points given for {}; no tween made", t.rt->Path());
        return {};
    }
    // Six points make two segments; four leave a remainder of 1 and are refused, because
    // SegmentPoint indexes a whole group of three for each segment.
    if (type == PathType::CubicBezier && points.size() % 3 != 0) {
        Log::Errorf(
            "Tween.Path: a cubic Bezier path takes points in groups of three (waypoint, control, control); "
            "{} given for {}; no tween made",
            points.size(), t.rt->Path());
        return {};
    }
    auto& m = Manager::Get();
    std::uint32_t s = m.Create(kPath, duration);
    PathData& p = m.PathOf(s);
    p.type = type;
    p.resolution = std::max(1, resolution);
    // Copied because the span only views the caller's storage, which may be a temporary
    // initializer list.
    p.given.assign(points.begin(), points.end());
    Rec& r = m.R(s);
    r.target = t.rt->Id();
    // Evaluated points are written through the world-position table, so the given points are world
    // positions too.
    r.out.ops = &kWorldPos;
    r.dims = 3;
    return m.Handle(s);
}

// The wait is the tween's duration, not a delay, which is why looping it fires the call at each
// multiple of that time. It carries no value, hence zero dimensions.
TweenHandle DelayedCall(float seconds, TweenCallback fn, bool ignoreTimeScale) {
    auto& m = Manager::Get();
    std::uint32_t s = m.Create(kDelayed, seconds);
    m.X(s).action = std::move(fn);
    m.R(s).dims = 0;
    m.R(s).ease = Ease::Linear;
    if (ignoreTimeScale) m.SetRealTime(s, true);
    return m.Handle(s);
}

// The return type is qualified because inside this namespace the plain name means this function,
// not the class.
engine::Sequence Sequence() {
    auto& m = Manager::Get();
    // Starts with zero length, as no items have been added yet.
    std::uint32_t s = m.Create(kSequence, 0.0f);
    m.SeqOf(s);
    m.R(s).dims = 0;
    m.R(s).ease = Ease::Linear;
    // Built from slot and generation directly, since a TweenHandle has no Append, Join or Insert.
    return engine::Sequence(s, m.Gen(s));
}

}  // namespace Tween
}  // namespace engine
