/*
 * Stores tweens in parallel arrays indexed by slot and advances them once a frame, scaled ones
 * first and real-time ones after. Create makes a record; Goto moves it to an absolute position,
 * capturing its start values once, writing the value and firing callbacks in a fixed order.
 * Started simple tweens are copied to _hot, where UpdateList steps them without Goto. Sequences
 * drive their nested tweens through Goto too. Killing only marks a record dead, because callbacks
 * may be running; Flush cleans lists and storage later. Callbacks may create tweens and so move
 * the arrays, hence the repeated lookups after them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace engine::tween_detail {
namespace {

// Scaled tweens, then real-time ones; skeleton views and animators follow at order 10 and up.
FrameHookRegistrar gTweenHook(Phase::Animation, 0, "tweens", [] { Manager::Get().FrameUpdate(); });
StaticResetRegistrar gTweenReset([] { Manager::Get().Clear(); });

constexpr double kInf = std::numeric_limits<double>::infinity();

// Rotate-to the short way: shift the end by whole turns so that |end - start| <= 180; exactly 180
// keeps the direction the given value points.
inline float ShortWay(float start, float end) {
    // fmod leaves d between -360 and 360, so one correction by a whole turn is enough. From 350 to
    // 10, d is -340, becomes 20, and the returned end is 370 rather than 10.
    float d = std::fmod(end - start, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    else if (d < -180.0f)
        d += 360.0f;
    return start + d;
}

inline float Ease01(const Rec& r, const Ext* x, float t) {
    if (r.ease == Ease::Custom) {
        if (!x || !x->curve || x->curve->keys.empty()) return EvaluateEase(Ease::Linear, t);
        return x->curve->Evaluate(t);
    }
    return EvaluateEase(r.ease, t);
}

// Punch: n swings whose lengths grow with their index (1, 2, ..., n) so that the first hit is
// quick; swing i goes to W(i + 1): the full punch first, then alternating sides with a strength
// decaying linearly, the opposite side scaled by the elasticity, and back to 0 at the end.
inline float PunchWeight(int j, int n, float elasticity) {
    // j is a border between swings, with weight 0 at both outer ends. For n = 4 and elasticity 1
    // the borders 0 to 4 give 0, 1, -0.75, 0.5 and 0. The opposite side is capped at -1 however
    // large the elasticity is.
    if (j <= 0 || j >= n) return 0.0f;
    int i = j - 1;
    if (i == 0) return 1.0f;
    float strength = 1.0f - static_cast<float>(i) / static_cast<float>(n);
    if (i % 2 != 0) return -std::min(1.0f, strength * elasticity);
    return strength;
}

inline float PunchAt(const Rec& r, const Ext* x, double f) {
    if (f >= 1.0) return 0.0f;
    // The fourth elements of b and a are borrowed for the swing count and the elasticity, so a
    // punched value can use only the first three.
    int n = std::max(2, static_cast<int>(r.b[3]));
    float elasticity = r.a[3];
    double total = 0.5 * n * (n + 1);
    double pos = std::max(0.0, f) * total;
    // Swing i begins at i(i + 1)/2 units, and this inverts that sum. With n = 4 and f = 0.5, pos
    // is 5 of 10 and the formula gives 2.7, so swing 2, which spans 3 to 6, is two thirds done.
    // The loops after the clamp repair an index that rounding put off by one.
    int i = static_cast<int>((std::sqrt(1.0 + 8.0 * pos) - 1.0) * 0.5);
    i = std::clamp(i, 0, n - 1);
    while (i > 0 && 0.5 * i * (i + 1) > pos) --i;
    while (i < n - 1 && 0.5 * (i + 1) * (i + 2) <= pos) ++i;
    double u = (pos - 0.5 * i * (i + 1)) / (i + 1);
    float e = Ease01(r, x, static_cast<float>(std::clamp(u, 0.0, 1.0)));
    float w0 = PunchWeight(i, n, elasticity), w1 = PunchWeight(i + 1, n, elasticity);
    return w0 + (w1 - w0) * e;
}

}  // namespace

double Seconds(float s) {
    // Written as a negated test so that NaN becomes zero too, along with negative durations.
    if (!(s > 0.0f)) return 0.0;
    return static_cast<double>(s);
}

void LogNullTarget(const char* call) {
    Log::Errorf("Tween.{}: the target is null or destroyed; no tween made", call);
}

void Ext::ClearCallbacks() {
    onStart.Reset();
    onUpdate.Reset();
    onStepComplete.Reset();
    onComplete.Reset();
    onKill.Reset();
    action.Reset();
    setter.Reset();
    getter.Reset();
}

// ---- manager: storage ---------------------------------------------------------------------------
Manager& Manager::Get() {
    static Manager m;
    return m;
}

Manager::Manager() {
    _slots.Reserve(256);
    _hot.reserve(256);
    _recs.reserve(256);
    _cold.reserve(256);
    _lists[0].reserve(256);
    _lists[1].reserve(64);
}

std::uint32_t Manager::Create(Kind kind, float duration) {
    if (!_slots.HasReleased() && !_pendingFree.empty() && CanFlush()) Flush();
    const std::uint32_t s = _slots.Acquire();
    if (s == _recs.size()) {
        _hot.emplace_back();
        _recs.emplace_back();
        _cold.emplace_back();
        // Kills and fresh marks never outnumber the records: size them with the pool.
        if (_pendingFree.capacity() < _recs.capacity()) _pendingFree.reserve(_recs.capacity());
        if (_fresh.capacity() < _recs.capacity()) _fresh.reserve(_recs.capacity());
    }
    _hot[s] = Hot{};
    // A copy of a fresh record: cheaper than building one (the zeroing takes a slow string store).
    static const Rec kFreshRec{};
    Rec& r = _recs[s];
    r = kFreshRec;
    r.state = kAlive;
    r.kind = kind;
    r.duration = Seconds(duration);
    _cold[s] = Cold{++_serial, 0, 0};
    r.list = 0;
    _lists[0].push_back(s);
    // Marked so that it waits for the next frame. The size taken in UpdateList does not cover a
    // tween that a scaled callback makes and then switches to real time, since that list has yet
    // to run.
    if (_updating) {
        r.flags |= fFresh;
        _fresh.push_back(s);
    }
    return s;
}

Ext& Manager::X(std::uint32_t s) {
    Rec& r = _recs[s];
    // The extra block is given out on first use; ext holds its index plus one, so zero means that
    // there is none.
    if (!r.ext) {
        std::uint32_t e;
        if (!_freeExts.empty()) {
            e = _freeExts.back();
            _freeExts.pop_back();
        } else {
            e = static_cast<std::uint32_t>(_exts.size());
            _exts.emplace_back();
        }
        r.ext = e + 1;
    }
    return _exts[r.ext - 1];
}

namespace {
template <class T>
T* Take(std::deque<T>& pool, std::vector<T*>& free) {
    // Blocks come back to the free list already emptied by ReleaseSlot, so they are used as they
    // are. The pool is a deque because its elements stay put when it grows at the end, which keeps
    // the handed-out pointers valid.
    if (!free.empty()) {
        T* p = free.back();
        free.pop_back();
        return p;
    }
    return &pool.emplace_back();
}
}  // namespace

PathData& Manager::PathOf(std::uint32_t s) {
    Ext& x = X(s);
    if (!x.path) x.path = Take(_paths, _freePaths);
    return *x.path;
}

SeqData& Manager::SeqOf(std::uint32_t s) {
    Ext& x = X(s);
    if (!x.seq) x.seq = Take(_seqs, _freeSeqs);
    return *x.seq;
}

AnimationCurve& Manager::CurveOf(std::uint32_t s) {
    Ext& x = X(s);
    if (!x.curve) x.curve = Take(_curves, _freeCurves);
    return *x.curve;
}

Rec* Manager::Live(const TweenRef& h) {
    std::uint32_t s = h.Slot();
    // The generation turns away handles whose slot has since gone to another tween. The result
    // points into _recs, so it must not be kept across the creation of a tween.
    if (!_slots.Matches(s, h.Generation())) return nullptr;
    Rec& r = _recs[s];
    if (r.state != kAlive) return nullptr;
    return &r;
}

void Manager::RemoveFromList(std::uint32_t s) {
    Rec& r = _recs[s];
    if (r.list == kNoList) return;
    auto& L = _lists[r.list];
    // The entry is overwritten, not erased, since a loop over this list may be running and erasing
    // would shift its later entries. Flush closes the gaps.
    for (std::size_t i = L.size(); i-- > 0;) {
        if (L[i] == s) {
            L[i] = kTomb;
            _dirty[r.list] = true;
            break;
        }
    }
    r.list = kNoList;
}

void Manager::InsertInList(std::uint32_t s, int list) {
    Rec& r = _recs[s];
    auto& L = _lists[list];
    r.list = static_cast<std::uint8_t>(list);
    // The fast path in UpdateList checks neither flags nor list number, so a moved tween has to
    // leave it first.
    Disable(s);
    if (_updating) {
        // Moved during the tween phase: it goes on from the next frame.
        L.push_back(s);
        if (!(r.flags & fFresh)) {
            r.flags |= fFresh;
            _fresh.push_back(s);
        }
        return;
    }
    // Keep creation order.
    const std::uint64_t serial = _cold[s].serial;
    // Searches back from the end for the first earlier serial. Into 3, 7, 9 a tween with serial 5
    // goes between 3 and 7.
    std::size_t i = L.size();
    while (i > 0 && (L[i - 1] == kTomb || _cold[L[i - 1]].serial > serial)) --i;
    L.insert(L.begin() + static_cast<std::ptrdiff_t>(i), s);
}

void Manager::SetRealTime(std::uint32_t s, bool real) {
    Rec& r = _recs[s];
    if (real)
        r.flags |= fRealTime;
    else
        r.flags &= ~fRealTime;
    const int want = real ? 1 : 0;
    if (r.list == kNoList || r.list == want) return;
    RemoveFromList(s);
    InsertInList(s, want);
}

std::uint32_t Manager::FindId(std::string_view id) const {
    if (id.empty()) return 0;
    // Index 0 is kept for tweens without an id, so the search begins at 1 and zero doubles as not
    // found.
    for (std::size_t i = 1; i < _ids.size(); ++i)
        if (_ids[i] == id) return static_cast<std::uint32_t>(i);
    return 0;
}

std::uint32_t Manager::InternId(std::string_view id) {
    if (id.empty()) return 0;
    if (std::uint32_t i = FindId(id)) return i;
    _ids.emplace_back(id);
    return static_cast<std::uint32_t>(_ids.size() - 1);
}

void Manager::SetId(std::uint32_t s, std::string_view id) {
    _cold[s].id = InternId(id);
}

ObjectId Manager::TargetId(const Object* target) {
    if (!target) return 0;
    // A node counts as its transform, so tweens on either are matched by the same target id.
    if (auto* n = dynamic_cast<const Node*>(target)) return n->Transform().Id();
    return target->Id();
}

void Manager::MarkDead(std::uint32_t s) {
    Rec& r = _recs[s];
    // Leaving here keeps a slot from being queued twice and later released twice.
    if (r.state != kAlive) return;
    Disable(s);
    r.state = kDead;
    _slots.Retire(s);
    if (r.list != kNoList) _dirty[r.list] = true;
    _pendingFree.push_back(s);
    // Nested tweens are in neither list, so nothing would drive them once their sequence is gone;
    // they die with it, without callbacks.
    if (r.kind == kSequence && r.ext && _exts[r.ext - 1].seq) {
        const auto& items = _exts[r.ext - 1].seq->items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const SeqItem& it = items[i];
            if (it.type == SeqItem::kTween && Alive(it.slot, it.gen)) MarkDead(it.slot);
        }
    }
}

void Manager::ReleaseSlot(std::uint32_t s) {
    Rec& r = _recs[s];
    if (r.ext) {
        Ext& x = _exts[r.ext - 1];
        x.ClearCallbacks();
        if (x.path) {
            x.path->given.clear();
            x.path->pts.clear();
            x.path->cum.clear();
            x.path->total = 0;
            x.path->segments = 0;
            _freePaths.push_back(x.path);
            x.path = nullptr;
        }
        if (x.seq) {
            x.seq->Clear();
            _freeSeqs.push_back(x.seq);
            x.seq = nullptr;
        }
        if (x.curve) {
            x.curve->keys.clear();
            _freeCurves.push_back(x.curve);
            x.curve = nullptr;
        }
        _freeExts.push_back(r.ext - 1);
        r.ext = kNoExt;
    }
    r.state = kFree;
    r.list = kNoList;
    _slots.Release(s);
}

void Manager::Flush() {
    ++_depth;  // destructors of released callbacks may call back into tweens
    // Lists are compacted before slots are released. A released slot may be taken by a new tween,
    // and an old entry for it would then list that tween twice.
    for (int l = 0; l < 2; ++l) {
        if (!_dirty[l]) continue;
        auto& L = _lists[l];
        std::size_t w = 0;
        for (std::size_t i = 0; i < L.size(); ++i) {
            std::uint32_t s = L[i];
            if (s == kTomb) continue;
            const Rec& r = _recs[s];
            if (r.state != kAlive || r.list != l) continue;
            L[w++] = s;
        }
        L.resize(w);
        _dirty[l] = false;
    }
    // Everything on the pending list is out of the lists now.
    for (std::size_t i = 0; i < _pendingFree.size(); ++i) ReleaseSlot(_pendingFree[i]);
    _pendingFree.clear();
    --_depth;
}

void Manager::Clear() {
    if (_updating || _depth > 0) {
        // Called from game code inside the tween phase: the arrays are in use, so every tween just
        // dies silently now and the storage is released at the end of the phase.
        for (std::uint32_t s = 0; s < _recs.size(); ++s) MarkDead(s);
        // Makes the next FrameUpdate take the plain frame deltas instead of a difference from
        // clocks read before the clear.
        _lastFrame = -1;
        return;
    }
    _hot.clear();
    _recs.clear();
    _cold.clear();
    for (auto& x : _exts) x.ClearCallbacks();
    _exts.clear();
    _paths.clear();
    _seqs.clear();
    _curves.clear();
    _slots.Clear();
    _freeExts.clear();
    _freePaths.clear();
    _freeSeqs.clear();
    _freeCurves.clear();
    _lists[0].clear();
    _lists[1].clear();
    _dirty[0] = _dirty[1] = false;
    _pendingFree.clear();
    _fresh.clear();
    _ids.assign(1, std::string());
    _updating = false;
    _depth = 0;
    _lastFrame = -1;
    _lastTime = _lastRealTime = 0;
}

std::size_t Manager::LiveCount() const {
    std::size_t n = 0;
    for (const Rec& r : _recs)
        if (r.state == kAlive) ++n;
    return n;
}

// ---- callbacks -------------------------------------------------------------------------------------
template <class F>
void Manager::Call(std::uint32_t s, F&& fn, const char* what) {
    ObjectId t = _recs[s].target;
    const Object* owner = t ? ResolveObjectIncludingDestroyed(t) : nullptr;
    // While _depth is above zero, Clear only marks tweens dead, so the storage the callback runs
    // from stays in place.
    ++_depth;
    World::Guard(owner, what, fn);
    --_depth;
}

// False means that the tween died inside the callback, and the caller must then stop at once. A
// missing callback counts as success. The generation is noted beforehand so that a slot reused
// meanwhile does not pass for the same tween.
bool Manager::Fire(std::uint32_t s, TweenCallback Ext::*which, const char* what) {
    Rec& r = _recs[s];
    if (!r.ext) return true;
    Ext& x = _exts[r.ext - 1];
    const TweenCallback& cb = x.*which;
    if (!cb) return true;
    const std::uint32_t gen = Gen(s);
    Call(
        s, [&cb] { cb(); }, what);
    return Alive(s, gen);
}

void Manager::Finish(std::uint32_t s) {
    // Dead before onKill runs, so a Kill from inside that callback finds nothing alive and cannot
    // fire it again. The callback can still be read because Flush has yet to release the slot.
    MarkDead(s);
    Rec& r = _recs[s];
    if (r.ext && _exts[r.ext - 1].onKill) {
        const TweenCallback& cb = _exts[r.ext - 1].onKill;
        Call(
            s, [&cb] { cb(); }, "tween OnKill");
    }
}

// ---- values ------------------------------------------------------------------------------------------
void Manager::ReadCurrent(std::uint32_t s, Object* obj, float* out) {
    // Leaves the array untouched when there is nothing to read, so callers zero it first.
    Rec& r = _recs[s];
    switch (r.kind) {
        case kFloatPtr:
            std::memcpy(out, r.out.ptr, sizeof(float) * r.dims);
            break;
        case kIntPtr:
            out[0] = static_cast<float>(*r.out.iptr);
            break;
        case kOps:
        case kPunch:
        case kPath:
            if (obj) r.out.ops->get(*obj, out);
            break;
        case kAccessor:
            if (r.ext && _exts[r.ext - 1].getter) {
                const Getter& g = _exts[r.ext - 1].getter;
                Call(
                    s, [&] { g(out); }, "tween getter");
            }
            break;
        default:
            break;
    }
}

void Manager::Output(std::uint32_t s, Object* obj, const float* v) {
    Rec& r = _recs[s];
    switch (r.kind) {
        case kFloatPtr:
            std::memcpy(r.out.ptr, v, sizeof(float) * r.dims);
            break;
        // The cast drops the fraction, so whole-number tweens are rounded before they get here, as
        // Apply and From do for fInt.
        case kIntPtr:
            *r.out.iptr = static_cast<int>(v[0]);
            break;
        case kOps:
        case kPunch:
        case kPath:
            if (obj) r.out.ops->set(*obj, v);
            break;
        case kAccessor:
        case kValueCallback:
            if (r.ext && _exts[r.ext - 1].setter) {
                const Setter& f = _exts[r.ext - 1].setter;
                Call(
                    s, [&] { f(v); }, r.kind == kAccessor ? "tween setter" : "tween OnUpdate value");
            }
            break;
        default:
            break;
    }
}

void Manager::Capture(std::uint32_t s, Object* obj) {
    Rec& r0 = _recs[s];
    // Runs when the delay has passed, so the tween starts from the value the property has then and
    // not the one it had at creation.
    switch (r0.kind) {
        case kDelayed:
        case kSequence:
        case kValueCallback:
            return;
        case kPath: {
            float cur[4] = {0, 0, 0, 0};
            ReadCurrent(s, obj, cur);
            // The getter in ReadCurrent may make tweens and move _recs, so the record is looked up
            // again before it is written.
            Rec& r = _recs[s];
            PathData& path = PathOf(s);
            path.Build(Vector3(cur[0], cur[1], cur[2]), (r.flags & fRelative) != 0);
            Vector3 end = path.End();
            r.a[0] = cur[0], r.a[1] = cur[1], r.a[2] = cur[2];
            r.b[0] = end.x, r.b[1] = end.y, r.b[2] = end.z;
            return;
        }
        case kPunch: {
            float cur[4] = {0, 0, 0, 0};
            ReadCurrent(s, obj, cur);
            Rec& r = _recs[s];
            for (int i = 0; i < r.dims; ++i) r.a[i] = cur[i];
            return;
        }
        default:
            break;
    }
    // From has already settled both ends.
    if (r0.flags & fStartFixed) return;
    float cur[4] = {0, 0, 0, 0};
    ReadCurrent(s, obj, cur);
    Rec& r = _recs[s];
    for (int i = 0; i < r.dims; ++i) r.a[i] = cur[i];
    // Relative ends become absolute here: start 100 and end 30 run to 130. Rotations take the
    // shorter way unless fBeyond360 is set.
    if (r.flags & fRelative) {
        for (int i = 0; i < r.dims; ++i) r.b[i] += r.a[i];
    } else if (r.kind == kOps && r.out.ops->rotation && !(r.flags & fBeyond360)) {
        for (int i = 0; i < r.dims; ++i) r.b[i] = ShortWay(r.a[i], r.b[i]);
    }
}

void Manager::Apply(std::uint32_t s, Object* obj, std::int64_t loop, double frac) {
    // loop is the play's index from zero and frac its progress from 0 to 1. Yoyo mirrors the odd
    // plays. Incremental adds the whole distance once per finished play: from 0 to 10, linear,
    // half way through loop 2 gives 5 + 20 = 25.
    Rec& r = _recs[s];
    if (r.kind == kDelayed) return;
    if (r.kind == kSequence) {
        ApplySequence(s, loop, frac);
        return;
    }
    const Ext* x = r.ext ? &_exts[r.ext - 1] : nullptr;
    double f = frac;
    if (r.loopType == LoopType::Yoyo && (loop & 1)) f = 1.0 - f;
    const bool incremental = r.loopType == LoopType::Incremental && loop > 0;
    float v[4] = {0, 0, 0, 0};
    if (r.kind == kPunch) {
        float w = PunchAt(r, x, f);
        for (int i = 0; i < r.dims; ++i) v[i] = w == 0.0f ? r.a[i] : r.a[i] + r.b[i] * w;
    } else if (r.kind == kPath) {
        float e = Ease01(r, x, static_cast<float>(f));
        Vector3 p = x && x->path ? x->path->Evaluate(e) : Vector3(r.a[0], r.a[1], r.a[2]);
        if (incremental) {
            float k = static_cast<float>(loop);
            p = p + Vector3(r.b[0] - r.a[0], r.b[1] - r.a[1], r.b[2] - r.a[2]) * k;
        }
        v[0] = p.x, v[1] = p.y, v[2] = p.z;
    } else {
        float e = Ease01(r, x, static_cast<float>(f));
        for (int i = 0; i < r.dims; ++i) {
            float d = r.b[i] - r.a[i];
            // At full ease the end is taken as stored, because start plus distance can miss it by
            // a rounding error.
            float val = e == 1.0f ? r.b[i] : r.a[i] + d * e;
            if (incremental) val += d * static_cast<float>(loop);
            v[i] = val;
        }
        if (r.flags & fInt)
            for (int i = 0; i < r.dims; ++i) v[i] = std::nearbyint(v[i]);
    }
    Output(s, obj, v);
}

// ---- the timeline ------------------------------------------------------------------------------------
void Manager::Advance(std::uint32_t s, double dt) {
    Goto(s, Pos(s) + dt, GotoMode::Standalone);
}

void Manager::RefreshFast(std::uint32_t s) {
    const Rec& r = _recs[s];
    Hot& h = _hot[s];
    constexpr std::uint16_t kOff = fPaused | fFresh | fNested | fHasUpdateCb | fComplete;
    const bool setter = r.kind == kAccessor || r.kind == kValueCallback;
    // The tween must have started, because its ends are final only after Capture, and must have a
    // single play, since the fast path knows no loops. Nor does it test the flags in kOff, so each
    // of them keeps a tween on the slow path.
    const bool eligible = r.state == kAlive && (r.flags & fStarted) && !(r.flags & kOff) && r.loops == 1 &&
                          (r.kind <= kOps || setter) && r.dims >= 1 && (r.dims <= 2 || setter) &&
                          r.ease != Ease::Custom && r.duration >= kFastMinDuration;
    if (!eligible) {
        Disable(s);
        return;
    }
    h.invDuration = static_cast<float>(1.0 / r.duration);
    h.ease = r.ease;
    h.hasTarget = r.target != 0;
    h.out.ptr = r.out.ptr;
    // These are copies: a later change to the ends, ease or duration is not seen until this runs
    // again.
    h.a0 = r.a[0], h.d0 = r.b[0] - r.a[0];
    if (setter)
        h.op = kOpSetter;
    else if (r.kind == kOps)
        h.op = r.dims == 2 ? kOpProperty2 : kOpProperty1;
    else if (r.kind == kIntPtr)
        h.op = kOpInt;
    else
        h.op = r.dims == 2 ? kOpFloat2 : kOpFloat1;
}

void Manager::Goto(std::uint32_t s, double p, GotoMode mode) {
    // Moves to the absolute position p, forwards or backwards. The order is fixed: target check,
    // start, value, onUpdate, onStepComplete, onComplete, and for a standalone tween onKill. A
    // callback may kill the tween, hence the tests between the steps.
    Rec* r = &_recs[s];
    const std::uint32_t gen = Gen(s);
    Object* obj = nullptr;
    if (r->target) {
        obj = ResolveObject(r->target);
        if (!obj) {
            DieSilently(mode == GotoMode::Nested ? Root(s) : s);  // a sequence dies with any nested target
            return;
        }
    }
    // Nested targets are checked before anything moves, so a sequence with one gone writes no part
    // of this step.
    if (r->kind == kSequence && mode == GotoMode::Standalone && !TargetsAlive(s)) {
        DieSilently(s);
        return;
    }
    const bool finite = r->loops >= 0;
    const double D = r->duration;
    // The delay counts once and not per loop: 0.5 s delay, 2 s duration and 3 loops end at 6.5 s.
    const double full = finite ? r->delay + D * r->loops : kInf;
    if (p > full) p = full;
    if (p < 0) p = 0;
    SetPos(s, p);

    if (!(r->flags & fStarted)) {
        if (!Reached(r->delay, p)) return;
        // The flag is set before Capture and onStart, so the start phase is not entered again when
        // those come back to this tween.
        r->flags |= fStarted;
        Capture(s, obj);
        if (!Alive(s, gen)) return;
        if (!Fire(s, &Ext::onStart, "tween OnStart")) return;
        // onStart may have created tweens or destroyed the target, so the record and the object
        // are fetched again.
        r = &_recs[s];
        if (r->target) {
            obj = ResolveObject(r->target);
            if (!obj) {
                DieSilently(mode == GotoMode::Nested ? Root(s) : s);
                return;
            }
        }
    }

    double local = p - r->delay;
    if (local < 0) local = 0;
    std::int64_t loop, completedNow;
    double frac;
    // Without a duration a finite tween ends all its plays at once, while an endless one ends a
    // single play per step rather than an unlimited number.
    if (D <= 0) {
        completedNow = finite ? r->loops : static_cast<std::int64_t>(r->completed) + 1;
        loop = std::max<std::int64_t>(0, completedNow - 1);
        frac = 1;
    } else {
        const double tol = Tol(local);
        // The tolerance lets a position a hair short of a border count as on it. With D = 1,
        // position 2.5 is play 2 at 0.5, while 2.0 is shown as play 1 at its end, with two plays
        // completed.
        double n = std::floor((local + tol) / D);
        if (finite && n >= r->loops) {
            completedNow = r->loops;
            loop = r->loops - 1;
            frac = 1;
        } else {
            completedNow = static_cast<std::int64_t>(n);
            double rem = local - n * D;
            if (n > 0 && rem < tol) {
                // Exactly at the end of a play: show that play's end.
                loop = completedNow - 1;
                frac = 1;
            } else {
                loop = completedNow;
                frac = std::clamp(rem / D, 0.0, 1.0);
            }
        }
    }

    Apply(s, obj, loop, frac);
    if (!Alive(s, gen)) return;
    if (!Fire(s, &Ext::onUpdate, "tween OnUpdate")) return;
    r = &_recs[s];

    // A long step can end several plays, and each gets its own onStepComplete. Going backwards
    // gives a negative count and fires none.
    std::int64_t steps = completedNow - r->completed;
    r->completed = static_cast<std::int32_t>(std::min<std::int64_t>(completedNow, INT32_MAX));
    for (std::int64_t i = 0; i < steps; ++i) {
        if (r->kind == kDelayed && !Fire(s, &Ext::action, "delayed call")) return;
        if (!Fire(s, &Ext::onStepComplete, "tween OnStepComplete")) return;
        r = &_recs[s];
    }
    if (finite && completedNow >= r->loops) {
        // A nested tween can be sent to its end more than once, and the flag keeps onComplete to
        // one call until the tween moves back before the end.
        if (!(r->flags & fComplete)) {
            r->flags |= fComplete;
            if (!Fire(s, &Ext::onComplete, "tween OnComplete")) return;
        }
        // A nested tween stays alive at its end, since the sequence may loop or run back over it.
        if (mode == GotoMode::Standalone) Finish(s);
    } else {
        r->flags &= ~fComplete;
        // This is where a tween that has just started gets onto the fast path.
        if (mode == GotoMode::Standalone) RefreshFast(s);
    }
}

// ---- sequences -----------------------------------------------------------------------------------------
void Manager::ApplySequence(std::uint32_t s, std::int64_t loop, double frac) {
    Rec& r = _recs[s];
    Ext* ext = &X(s);
    SeqData& x = SeqOf(s);
    const std::uint32_t gen = Gen(s);
    double f = frac;
    if (r.loopType == LoopType::Yoyo && (loop & 1)) f = 1.0 - f;
    double e = r.ease == Ease::Linear ? f : static_cast<double>(Ease01(r, ext, static_cast<float>(f)));
    const double D = r.duration;
    double T = e >= 1.0 ? D : std::clamp(e * D, 0.0, D);
    if (loop != x.loop) {
        // A repeating play first reaches its end, so that items in the last stretch are not
        // missed, and then goes back to the start. With D = 2, a step from 1.9 to 0.1 of the next
        // play drives 1.9 to 2, rewinds, then drives up to 0.1. Yoyo needs no rewind, as it runs
        // back over the same items.
        if (r.loopType != LoopType::Yoyo && x.loop >= 0 && loop > x.loop) {
            Drive(s, x.prev, D);  // finish the previous play
            if (!Alive(s, gen)) return;
            Rewind(s);  // back to the start values of the first run
        }
        x.loop = static_cast<int>(loop);
    }
    Drive(s, x.prev, T);
    if (Alive(s, gen)) x.prev = T;
}

void Manager::Drive(std::uint32_t s, double prevT, double T) {
    SeqData& x = SeqOf(s);
    const std::uint32_t gen = Gen(s);
    const bool fwd = T >= prevT;
    const std::size_t n = x.items.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Going back visits items in reverse, so where two tweens share a property the earlier one
        // writes last.
        const std::size_t i = fwd ? k : n - 1 - k;
        // This reference outlives the callbacks below because SeqAdd refuses a sequence that has
        // started.
        SeqItem& it = x.items[i];
        const double s0 = it.start, s1 = it.start + it.dur;
        if (it.type == SeqItem::kInterval) continue;
        if (it.type == SeqItem::kCallback) {
            // Forwards, the beginning of the step is excluded and its end included, so a callback
            // at 1.0 fires on 0.9 to 1.0 and not again on 1.0 to 1.1. Backwards it fires on 1.1 to
            // 1.0 by the same rule.
            bool hit =
                fwd ? (Reached(s0, T) && !Reached(s0, prevT)) : (Reached(T, s0) && !Reached(prevT, s0));
            if (hit && it.fn) {
                const TweenCallback& cb = it.fn;
                Call(
                    s, [&cb] { cb(); }, "sequence callback");
                if (!Alive(s, gen)) return;
            }
            continue;
        }
        if (!Alive(it.slot, it.gen)) continue;
        // An item that ended within this step still counts, so it gets one last call at its end:
        // an item from 1 to 2, in a step from 1.9 to 2.3, is sent to its local 1.0.
        bool relevant =
            fwd ? (Reached(s0, T) && !Reached(s1, prevT)) : (!Reached(prevT, s0) && !Reached(s1, T));
        if (!relevant) continue;
        Goto(it.slot, std::clamp(T - s0, 0.0, it.dur), GotoMode::Nested);
        if (!Alive(s, gen)) return;
    }
}

void Manager::Rewind(std::uint32_t s) {
    SeqData& x = SeqOf(s);
    // Last to first, so that when several tweens changed one property, the start value of the
    // first one is written last and stays.
    for (std::size_t k = x.items.size(); k-- > 0;) {
        const SeqItem& it = x.items[k];
        if (it.type != SeqItem::kTween || !Alive(it.slot, it.gen)) continue;
        if (!(_recs[it.slot].flags & fStarted)) continue;
        if (_recs[it.slot].kind == kSequence) {
            Rewind(it.slot);
        } else {
            ObjectId t = _recs[it.slot].target;
            Object* obj = t ? ResolveObject(t) : nullptr;
            if (!t || obj) Apply(it.slot, obj, 0, 0.0);
        }
        Rec& c = _recs[it.slot];
        SetPos(it.slot, 0);
        // fStarted stays set, so the next play keeps the captured ends and does not fire onStart
        // again.
        c.completed = 0;
        c.flags &= ~fComplete;
    }
    // Minus one lies before the start of any item, so those at time 0 count as newly reached in
    // the next play.
    x.prev = -1;
    x.loop = -1;
}

bool Manager::SeqAdd(const TweenRef& seq, SeqItem&& item, SeqData::Where where, double at,
                     const TweenRef& child) {
    Rec* sr = Live(seq);
    if (!sr || sr->kind != kSequence) {
        Log::Error("Sequence: not a live sequence; nothing added");
        return false;
    }
    const std::uint32_t ss = seq.Slot();
    if ((sr->flags & fStarted) || Pos(ss) > 0) {
        Log::Error("Sequence: items must be added before the sequence first advances; nothing added");
        return false;
    }
    // The parent copied this sequence's length when it was nested, and later items would not be
    // counted in it.
    if (sr->flags & fNested) {
        Log::Error("Sequence: a nested sequence cannot take more items; nothing added");
        return false;
    }
    if (item.type == SeqItem::kTween) {
        Rec* cr = Live(child);
        if (!cr) {
            Log::Error("Sequence: the tween to add is not alive; nothing added");
            return false;
        }
        if (child.Slot() == ss) {
            Log::Error("Sequence: a sequence cannot contain itself; nothing added");
            return false;
        }
        if (cr->flags & fNested) {
            Log::Error("Sequence: the tween already belongs to a sequence; nothing added");
            return false;
        }
        // A negative loop count would give the item a meaningless length below.
        if (cr->loops < 0) {
            Log::Error("Sequence: tweens with endless loops cannot be nested; nothing added");
            return false;
        }
        if ((cr->flags & fStarted) || Pos(child.Slot()) > 0) {
            Log::Error("Sequence: the tween has already started; nothing added");
            return false;
        }
        item.slot = child.Slot();
        item.gen = child.Generation();
        // The item covers the child's delay and all its plays: a 0.5 s delay and two plays of 1 s
        // take 2.5 s.
        item.dur = cr->delay + cr->duration * cr->loops;
        // Out of the lists, the child is no longer stepped on its own but moved by the sequence,
        // so a pause set on it earlier is dropped as well.
        RemoveFromList(item.slot);
        _recs[item.slot].flags |= fNested;
        _recs[item.slot].flags &= ~fPaused;
        _cold[item.slot].parent = ss + 1;
    }
    SeqData& x = SeqOf(ss);
    Rec& r = _recs[ss];
    // Join goes with the last added tween or interval (callbacks do not count).
    const bool marksInsert = item.type != SeqItem::kCallback;
    // Appending A (1 s) and B (2 s) starts them at 0 and 1; a Join after B then starts at 1 too.
    // An interval moves that mark as well, so a Join after it begins together with the interval.
    switch (where) {
        case SeqData::Where::Append:
            item.start = r.duration;
            if (marksInsert) x.lastInsert = item.start;
            x.items.push_back(std::move(item));
            break;
        case SeqData::Where::Join:
            item.start = x.lastInsert;
            x.items.push_back(std::move(item));
            break;
        case SeqData::Where::Insert:
            item.start = std::max(0.0, at);
            if (marksInsert) x.lastInsert = item.start;
            x.items.push_back(std::move(item));
            break;
        case SeqData::Where::Prepend: {
            const double shift = item.dur;
            for (auto& e : x.items) e.start += shift;
            r.duration += shift;
            x.lastInsert = 0;
            item.start = 0;
            x.items.insert(x.items.begin(), std::move(item));
            break;
        }
    }
    double end = 0;
    for (const auto& e : x.items) end = std::max(end, e.start + e.dur);
    // The length only grows here: a 3 s item placed at 1 in a 3 s sequence makes it 4 s.
    r.duration = std::max(r.duration, end);
    return true;
}

// ---- queries and control --------------------------------------------------------------------------------
bool Manager::TargetsAlive(std::uint32_t s) {
    const Rec& r = _recs[s];
    if (r.target && !ResolveObject(r.target)) return false;
    if (r.kind == kSequence && r.ext && _exts[r.ext - 1].seq) {
        for (const SeqItem& it : _exts[r.ext - 1].seq->items)
            if (it.type == SeqItem::kTween && Alive(it.slot, it.gen) && !TargetsAlive(it.slot)) return false;
    }
    return true;
}

bool Manager::IsActive(const TweenRef& h) {
    Rec* r = Live(h);
    if (!r) return false;
    // A nested tween lives as long as its outermost sequence.
    return TargetsAlive(Root(h.Slot()));
}

bool Manager::Kill(std::uint32_t s, bool complete) {
    Rec& r = _recs[s];
    if (r.state != kAlive) return false;
    if (!TargetsAlive(s)) {
        DieSilently(s);
        return true;
    }
    // Completing a tween that has not started still fires its start and step callbacks, because it
    // goes through Goto. An endless tween has no end to jump to and is killed where it stands.
    if (complete && r.loops >= 0) {
        const std::uint32_t gen = Gen(s);
        Goto(s, r.delay + r.duration * r.loops, GotoMode::Standalone);
        if (Alive(s, gen)) Finish(s);
        return true;
    }
    Finish(s);
    return true;
}

template <class Fn>
int Manager::ForEachLive(Fn fn) {
    int n = 0;
    ++_depth;
    for (int l = 0; l < 2; ++l) {
        // The size is fixed first, so tweens made by callbacks are not visited, and the list is
        // indexed anew each turn because it may have moved. Nested tweens are in neither list and
        // are passed over.
        const std::size_t size = _lists[l].size();
        for (std::size_t i = 0; i < size; ++i) {
            std::uint32_t s = _lists[l][i];
            if (s == kTomb) continue;
            const Rec& r = _recs[s];
            if (r.state != kAlive || r.list != l) continue;
            if (fn(s)) ++n;
        }
    }
    --_depth;
    return n;
}

template <class Pred>
int Manager::KillWhere(Pred pred, bool complete) {
    int n = ForEachLive([&](std::uint32_t s) { return pred(s) && Kill(s, complete); });
    if (CanFlush()) Flush();
    return n;
}

int Manager::KillByTarget(ObjectId target, bool complete) {
    // Zero marks a tween without a target, so searching for it would match all of those.
    if (!target) return 0;
    return KillWhere([&](std::uint32_t s) { return _recs[s].target == target; }, complete);
}

int Manager::KillById(std::uint32_t id, bool complete) {
    if (!id) return 0;
    return KillWhere([&](std::uint32_t s) { return _cold[s].id == id; }, complete);
}

int Manager::KillAll(bool complete) {
    return KillWhere([](std::uint32_t) { return true; }, complete);
}

int Manager::Control(Match match, ObjectId target, std::uint32_t id, Op op) {
    if ((match == Match::Target && !target) || (match == Match::Id && !id)) return 0;
    return ForEachLive([&](std::uint32_t s) {
        Rec& r = _recs[s];
        if (match == Match::Target && r.target != target) return false;
        if (match == Match::Id && _cold[s].id != id) return false;
        if (!TargetsAlive(s)) return false;
        if (op == Op::Pause) {
            r.flags |= fPaused;
            // The fast path does not look at fPaused. Play needs no counterpart: the next Goto
            // puts the tween back if it qualifies.
            Disable(s);
        } else if (op == Op::Play) {
            r.flags &= ~fPaused;
        }
        return true;
    });
}

void Manager::From(std::uint32_t s, bool relative) {
    Rec& r0 = _recs[s];
    if (r0.flags & (fStarted | fStartFixed)) {
        Log::Warn("Tween.From: the tween has already started or has a fixed start; ignored");
        return;
    }
    if (r0.kind != kFloatPtr && r0.kind != kIntPtr && r0.kind != kOps && r0.kind != kAccessor) {
        Log::Warn("Tween.From: not available for this kind of tween; ignored");
        return;
    }
    Object* obj = nullptr;
    if (r0.target) {
        obj = ResolveObject(r0.target);
        if (!obj) return;
    }
    float cur[4] = {0, 0, 0, 0};
    ReadCurrent(s, obj, cur);
    Rec& r = _recs[s];
    const bool rel = relative || (r.flags & fRelative);
    // With 100 on the property and an end of 30, the tween runs from 30 to 100, or from 130 to 100
    // when relative.
    for (int i = 0; i < r.dims; ++i) {
        r.a[i] = rel ? cur[i] + r.b[i] : r.b[i];
        r.b[i] = cur[i];
        if (r.flags & fInt) r.a[i] = std::nearbyint(r.a[i]);
    }
    if (!rel && r.kind == kOps && r.out.ops->rotation && !(r.flags & fBeyond360))
        for (int i = 0; i < r.dims; ++i) r.b[i] = ShortWay(r.a[i], r.b[i]);
    // Keeps Capture from overwriting these ends later; the offset is already in them, so fRelative
    // goes too.
    r.flags |= fStartFixed;
    r.flags &= ~fRelative;
    // Output may run a setter that creates tweens and moves _recs, so it gets a copy and not r.a.
    // The start value shows at once, even while a delay is still to run.
    float start[4];
    std::memcpy(start, r.a, sizeof start);
    Output(s, obj, start);
}

// ---- the frame -------------------------------------------------------------------------------------------
void Manager::FrameUpdate() {
    const int frame = Time::frameCount();
    const double t = Time::frameTime(), rt = Time::unscaledTime();
    double ds, dr;
    // Used only when this frame directly follows the last one seen and neither clock went back.
    // After skipped frames the difference would cover more than one frame.
    if (_lastFrame >= 0 && frame == _lastFrame + 1 && t >= _lastTime && rt >= _lastRealTime) {
        // Differences of the double clocks: n frames of 1/60 s sum to n/60 s.
        ds = t - _lastTime;
        dr = rt - _lastRealTime;
    } else {
        ds = Time::deltaTime();
        dr = Time::unscaledDeltaTime();
    }
    _lastFrame = frame;
    _lastTime = t;
    _lastRealTime = rt;
    Update(ds, dr);
}

void Manager::Update(double scaledDt, double realDt) {
    // A callback that comes back here must not step the lists a second time.
    if (_updating) return;
    _updating = true;
    UpdateList(0, scaledDt);
    UpdateList(1, realDt);
    _updating = false;
    // The marks come off only when both lists have run, so a tween moved between them is not
    // stepped in this frame.
    for (std::uint32_t s : _fresh) _recs[s].flags &= ~fFresh;
    _fresh.clear();
    if (CanFlush()) Flush();
}

void Manager::FastSetter(std::uint32_t s, float e, float v0) {
    const Rec& r = _recs[s];
    float v[4] = {v0, 0, 0, 0};
    for (int d = 1; d < r.dims; ++d) v[d] = r.a[d] + (r.b[d] - r.a[d]) * e;
    if (r.flags & fInt)
        for (int d = 0; d < r.dims; ++d) v[d] = std::nearbyint(v[d]);
    const Setter& f = _exts[r.ext - 1].setter;
    if (!f) return;
    ++_depth;
    // An exception is logged and the tween goes on; it must not break out of UpdateList half way,
    // with _updating still set.
    try {
        f(v);
    } catch (const std::exception& ex) {
        World::LogException(r.target ? ResolveObjectIncludingDestroyed(r.target) : nullptr, "tween setter",
                            ex.what());
    } catch (...) {
        World::LogException(r.target ? ResolveObjectIncludingDestroyed(r.target) : nullptr, "tween setter",
                            "unknown exception");
    }
    --_depth;
}

__attribute__((noinline)) void Manager::SlowStep(std::uint32_t s, int list, double dt) {
    // List entries can be out of date until Flush, so state and list are checked again along with
    // the flags.
    const Rec& r = _recs[s];
    if (r.state != kAlive || (r.flags & (fPaused | fFresh)) || r.list != list) return;
    Advance(s, dt);
}

void Manager::UpdateList(int list, double dt) {
    const std::size_t n = _lists[list].size();  // tweens added now wait for the next frame
    const std::uint32_t* order = _lists[list].data();
    Hot* hot = _hot.data();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t s = order[i];
        if (s == kTomb) continue;
        Hot& h = hot[s];
        if (h.op != kOpSlow) [[likely]] {
            // Fast path: a started single-play value tween in mid-play without per-update callbacks.
            const double local = h.local + dt;
            const float t = static_cast<float>(local) * h.invDuration;
            // At or past the limit, h.local is left as it was and SlowStep adds dt itself, so the
            // end of the play and its callbacks are handled in Goto.
            if (t < kFastLimit) [[likely]] {
                Object* obj = nullptr;
                if (h.hasTarget) {
                    obj = ResolveObject(_recs[s].target);
                    if (!obj) {
                        DieSilently(s);
                        continue;
                    }
                }
                h.local = local;
                float e;
                if (h.ease == Ease::OutQuad) [[likely]]  // the default: inline
                    e = t * (2.0f - t);
                else if (h.ease == Ease::Linear)
                    e = t;
                else
                    e = EvaluateEase(h.ease, t);
                const float v0 = h.a0 + h.d0 * e;
                switch (h.op) {
                    case kOpFloat1:
                        h.out.ptr[0] = v0;
                        break;
                    // Rounded as in Apply, since the cast alone would cut towards zero.
                    case kOpInt:
                        *h.out.iptr = static_cast<int>(std::nearbyint(v0));
                        break;
                    case kOpProperty1:
                        h.out.ops->set(*obj, &v0);
                        break;
                    case kOpSetter:
                        FastSetter(s, e, v0);
                        order = _lists[list].data();  // the setter may have made tweens
                        hot = _hot.data();
                        break;
                    default: {  // two components: the second from the record
                        const Rec& r = _recs[s];
                        const float v[2] = {v0, r.a[1] + (r.b[1] - r.a[1]) * e};
                        if (h.op == kOpFloat2)
                            h.out.ptr[0] = v[0], h.out.ptr[1] = v[1];
                        else
                            h.out.ops->set(*obj, v);
                    }
                }
                continue;
            }
        }
        SlowStep(s, list, dt);
        // Callbacks may have made tweens: the arrays may have moved.
        order = _lists[list].data();
        hot = _hot.data();
    }
}

}  // namespace engine::tween_detail
