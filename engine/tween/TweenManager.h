#pragma once
// The tween manager (engine internal; game code uses Tween.h). Storage, per slot:
//  - `_hot`: 32 bytes, the own clock and copies of what the fast path reads (a plain tween in
//    mid-play costs one half cache line per frame);
//  - `_recs`: the full record (timeline, start and end values, output, flags);
//  - `_cold`: creation serial, interned id and owning sequence;
//  - extras from pools, taken only by tweens that need them: callbacks and getter/setter
//    (`_exts`), paths, sequence items and curves (pools of their own, so reused vectors keep
//    their capacity for the same role);
//  - two ordered lists of live slots (scaled, real), in creation order.
// A handle is (slot, generation) of a SlotIndex; the generation bumps when the tween dies. A dead slot keeps
// its record and extras until the end of the tween phase, so callbacks that are running when their tween is
// killed stay valid, and a slot is never reused while a list still names it. In steady state (pools warm)
// creating, advancing and killing tweens allocates nothing.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/SlotIndex.h"
#include "engine/tween/Tween.h"

namespace engine::tween_detail {

// How a target property is read and written (rect transform shortcuts, UI shortcuts).
struct PropertyOps {
    void (*get)(Object& target, float* out);
    void (*set)(Object& target, const float* in);
    std::uint8_t dims;
    bool rotation;  // Euler degrees: the short-way rule applies
    const char* name;
};

enum Kind : std::uint8_t {
    kFloatPtr,       // out.ptr, dims floats
    kIntPtr,         // out.iptr
    kOps,            // out.ops on the target
    kAccessor,       // ext getter / setter
    kValueCallback,  // ext setter called with the value; from/to given
    kPunch,          // out.ops on the target; a = start (+ elasticity in a[3]), b = punch (+ swings in b[3])
    kPath,           // out.ops (world position); ext path
    kDelayed,        // no value; ext action at each play's end
    kSequence,       // ext items
};

enum State : std::uint8_t { kFree, kAlive, kDead };

enum Flag : std::uint16_t {
    fStarted = 1 << 0,  // start values captured, OnStart ran
    fPaused = 1 << 1,
    fRelative = 1 << 2,
    fStartFixed = 1 << 3,  // start values given (From, value callbacks): nothing to capture
    fRealTime = 1 << 4,
    fBeyond360 = 1 << 5,
    fInt = 1 << 6,
    fComplete = 1 << 7,  // reached its end (nested tweens keep their slot)
    fNested = 1 << 8,
    fFresh = 1 << 9,         // created inside the tween phase: first advance next frame
    fHasUpdateCb = 1 << 10,  // OnUpdate set (keeps the tween off the fast path)
};

constexpr std::uint32_t kNoExt = 0;
constexpr std::uint8_t kNoList = 0xff;
constexpr std::uint32_t kTomb = 0xffffffffu;
constexpr double kEps = 1e-9;
// Times are given as float: "reached" allows for float precision (two ulps) as well as 1e-9, so
// 0.3f s is reached after 18 frames of 1/60 s and 1.0f / 60 after one.
constexpr double kRelEps = 2.4e-7;
inline double Tol(double t) {
    return std::max(kEps, (t < 0 ? -t : t) * kRelEps);
}
// Whether time `at` is reached when the clock reads `now`.
inline bool Reached(double at, double now) {
    return at <= now + Tol(at);
}

// What one frame of a plain tween in mid-play touches, in 32 bytes (two per cache line): its clock
// and copies of the few fields the fast path reads. The copies are refreshed at the end of every
// full advance; anything that changes a tween turns its fast path off (op = kOpSlow) until that
// refresh, so a stale copy is never used.
enum FastOp : std::uint8_t { kOpFloat1, kOpFloat2, kOpInt, kOpProperty1, kOpProperty2, kOpSetter, kOpSlow };
struct alignas(32) Hot {
    double local = 0;  // own clock minus the delay (negative while the delay runs)
    float invDuration = 0;
    float a0 = 0, d0 = 0;  // start and change of the first component (the others are in the record)
    Ease ease = kDefaultEase;
    std::uint8_t op = kOpSlow;
    std::uint8_t hasTarget = 0;  // the target id is in the record
    std::uint8_t pad = 0;
    union Out {
        float* ptr;
        int* iptr;
        const PropertyOps* ops;
    } out{nullptr};
};
static_assert(sizeof(Hot) == 32);
// The fast path runs while the eased fraction stays below this: far enough from 1 that float
// rounding can never hide the end (the exact path takes the last frames of every tween).
constexpr float kFastLimit = 0.9999994f;
// Shorter tweens (a frame or less) always take the exact path.
constexpr double kFastMinDuration = 0.005;

struct Rec {
    double duration = 0;  // one play (a sequence: its latest item end)
    double delay = 0;
    std::int32_t loops = 1;  // total plays, -1 forever
    std::int32_t completed = 0;
    ObjectId target = 0;
    union Out {
        float* ptr;
        int* iptr;
        const PropertyOps* ops;
    } out{nullptr};
    float a[4] = {0, 0, 0, 0};   // start
    float b[4] = {0, 0, 0, 0};   // end (as given until captured)
    std::uint32_t ext = kNoExt;  // index + 1
    std::uint16_t flags = 0;
    std::uint8_t kind = kFloatPtr;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    std::uint8_t dims = 1;
    std::uint8_t state = kFree;
    std::uint8_t list = kNoList;
};

struct Cold {
    std::uint64_t serial = 0;
    std::uint32_t id = 0;      // interned id, 0 = untagged
    std::uint32_t parent = 0;  // owning sequence slot + 1
};

struct PathData {
    PathType type = PathType::Linear;
    int resolution = 10;
    std::vector<Vector3> given;  // world points as given at the call
    std::vector<Vector3> pts;    // start + given
    std::vector<float> cum;      // cumulative arc length per sample
    float total = 0;
    int segments = 0;

    void Build(Vector3 start, bool relative);
    Vector3 SegmentPoint(int seg, float u) const;
    Vector3 Evaluate(float fraction) const;
    Vector3 End() const;
};

struct SeqItem {
    enum Type : std::uint8_t { kTween, kCallback, kInterval } type = kTween;
    double start = 0;
    double dur = 0;
    std::uint32_t slot = 0;
    std::uint32_t gen = 0;
    TweenCallback fn;
};

// Sequence timeline data.
struct SeqData {
    enum class Where : std::uint8_t { Append, Join, Insert, Prepend };
    std::vector<SeqItem> items;
    double prev = -1;       // previous timeline position (-1 = before the start)
    int loop = -1;          // play of the previous position
    double lastInsert = 0;  // start of the last added tween or interval (for Join)
    void Clear() {
        items.clear();
        prev = -1;
        loop = -1;
        lastInsert = 0;
    }
};

// Extras of a tween. Paths, sequences and curves come from pools of their own, so a reused
// object keeps vectors already sized for its role.
struct Ext {
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;
    TweenCallback action;  // delayed call
    Setter setter;         // accessor setter / value callback
    Getter getter;
    AnimationCurve* curve = nullptr;
    PathData* path = nullptr;
    SeqData* seq = nullptr;

    void ClearCallbacks();
};

class Manager {
public:
    static Manager& Get();

    // ---- creation (returns a slot; the record is alive, in the scaled list) ----
    std::uint32_t Create(Kind kind, float duration);
    TweenHandle Handle(std::uint32_t s) const { return TweenHandle(s, Gen(s)); }
    // The slot's generation: it bumps when the tween dies.
    std::uint32_t Gen(std::uint32_t s) const { return _slots.Generation(s); }
    Rec& R(std::uint32_t s) { return _recs[s]; }
    Hot& H(std::uint32_t s) { return _hot[s]; }
    // Turns the fast path off until the next full advance (after any change to a tween).
    void Disable(std::uint32_t s) { _hot[s].op = kOpSlow; }
    // The own clock (delay included).
    double Pos(std::uint32_t s) const { return _hot[s].local + _recs[s].delay; }
    void SetPos(std::uint32_t s, double p) { _hot[s].local = p - _recs[s].delay; }
    Ext& X(std::uint32_t s);  // the extras of a slot, taken on first use
    PathData& PathOf(std::uint32_t s);
    SeqData& SeqOf(std::uint32_t s);
    AnimationCurve& CurveOf(std::uint32_t s);
    Ext* XIf(std::uint32_t s) { return _recs[s].ext ? &_exts[_recs[s].ext - 1] : nullptr; }
    Cold& C(std::uint32_t s) { return _cold[s]; }
    // The live record for a handle (null when dead or stale; the target is not checked).
    Rec* Live(const TweenRef& h);
    bool Alive(std::uint32_t s, std::uint32_t gen) const {
        return _slots.Matches(s, gen) && _recs[s].state == kAlive;
    }

    // ---- options ----
    void SetRealTime(std::uint32_t s, bool real);
    void SetId(std::uint32_t s, std::string_view id);
    std::uint32_t InternId(std::string_view id);
    std::uint32_t FindId(std::string_view id) const;
    // Normalises a target (a node stands for its transform).
    static ObjectId TargetId(const Object* target);
    void From(std::uint32_t s, bool relative);

    // ---- sequences ----
    // Adds an item (a tween item names its child in `child`); false (logged) when refused.
    bool SeqAdd(const TweenRef& seq, SeqItem&& item, SeqData::Where where, double at, const TweenRef& child);

    // ---- queries ----
    bool TargetsAlive(std::uint32_t s);
    bool IsActive(const TweenRef& h);

    // ---- control ----
    // Kill honouring the rules (dead target: silent). Returns whether something was killed.
    bool Kill(std::uint32_t s, bool complete);
    template <class Pred>
    int KillWhere(Pred pred, bool complete);
    int KillByTarget(ObjectId target, bool complete);
    int KillById(std::uint32_t id, bool complete);
    int KillAll(bool complete);
    template <class Fn>
    int ForEachLive(Fn fn);
    // Pause / play / count the live (not nested) tweens that match; returns how many matched.
    enum class Match : std::uint8_t { All, Target, Id };
    enum class Op : std::uint8_t { Pause, Play, Count };
    int Control(Match match, ObjectId target, std::uint32_t id, Op op);
    // The outermost sequence of a nested tween (the tween itself otherwise).
    std::uint32_t Root(std::uint32_t s) const {
        while (_cold[s].parent) s = _cold[s].parent - 1;
        return s;
    }

    // ---- frame ----
    // Runs the tween phase: scaled tweens by `scaledDt`, then real-time ones by `realDt`.
    void Update(double scaledDt, double realDt);
    // The frame hook: takes the steps from the clocks.
    void FrameUpdate();
    // Drops every tween without callbacks (World::Reset).
    void Clear();

    // ---- statistics (tests, benchmarks) ----
    std::size_t LiveCount() const;
    std::size_t SlotCapacity() const { return _recs.size(); }
    bool Updating() const { return _updating; }

private:
    Manager();

    enum class GotoMode { Standalone, Nested };
    void Advance(std::uint32_t s, double dt);
    // One tween off the fast path (skipped when dead, paused or fresh).
    void SlowStep(std::uint32_t s, int list, double dt);
    // The fast path of getter/setter and per-update-callback tweens: game code runs (guarded).
    void FastSetter(std::uint32_t s, float e, float v0);
    // Moves a tween's own clock to `p` and applies everything that happens on the way.
    void Goto(std::uint32_t s, double p, GotoMode mode);
    void Capture(std::uint32_t s, Object* obj);
    void Apply(std::uint32_t s, Object* obj, std::int64_t loop, double frac);
    void ApplySequence(std::uint32_t s, std::int64_t loop, double frac);
    void Drive(std::uint32_t s, double prevT, double T);
    void Rewind(std::uint32_t s);
    void ReadCurrent(std::uint32_t s, Object* obj, float* out);
    void Output(std::uint32_t s, Object* obj, const float* v);
    // Marks dead (generation bump); nested tweens of a sequence die with it.
    void MarkDead(std::uint32_t s);
    void DieSilently(std::uint32_t s) { MarkDead(s); }
    void Finish(std::uint32_t s);  // removal after completion: OnKill
    template <class F>
    void Call(std::uint32_t s, F&& fn, const char* what);
    // true when the callback left the tween alive (its generation unchanged).
    bool Fire(std::uint32_t s, TweenCallback Ext::*which, const char* what);
    void UpdateList(int list, double dt);
    // Re-enables the fast path when the tween qualifies, with fresh copies of its fields.
    void RefreshFast(std::uint32_t s);
    void RemoveFromList(std::uint32_t s);
    void InsertInList(std::uint32_t s, int list);
    void Flush();
    bool CanFlush() const { return !_updating && _depth == 0; }
    void ReleaseSlot(std::uint32_t s);

    std::vector<Hot> _hot;
    std::vector<Rec> _recs;
    std::vector<Cold> _cold;
    std::deque<Ext> _exts;  // stable addresses: a running callback is never moved
    std::deque<PathData> _paths;
    std::deque<SeqData> _seqs;
    std::deque<AnimationCurve> _curves;
    SlotIndex _slots;  // the slots of _hot, _recs and _cold, with their generations
    std::vector<std::uint32_t> _freeExts;
    std::vector<PathData*> _freePaths;
    std::vector<SeqData*> _freeSeqs;
    std::vector<AnimationCurve*> _freeCurves;
    std::vector<std::uint32_t> _lists[2];
    bool _dirty[2] = {false, false};  // a list holds tombstones or dead slots
    std::vector<std::uint32_t> _pendingFree;
    std::vector<std::uint32_t> _fresh;
    std::vector<std::string> _ids{""};
    std::uint64_t _serial = 0;
    bool _updating = false;
    int _depth = 0;  // game code running (callbacks, getters, setters)
    // Clock readings of the previous tween phase, for exact double steps.
    int _lastFrame = -1;
    double _lastTime = 0, _lastRealTime = 0;

    friend class ::engine::TweenRef;
    friend class ::engine::Sequence;
};

// Seconds given as float; negative or NaN: 0.
double Seconds(float s);

// ---- shortcut plumbing (shared with UiTweens.cpp) ----
// A tween of a target property with end values `end` (ops->dims floats).
TweenHandle MakeOps(const char* call, Object* target, const PropertyOps* ops, const float* end,
                    float duration);
// Logs the bad call of a shortcut with a null or destroyed target.
void LogNullTarget(const char* call);

}  // namespace engine::tween_detail
