// Handles, options, sequence building and the Kill / Pause / Play entry points.

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
using namespace tween_detail;

namespace {
Manager& M() {
    return Manager::Get();
}

// The record for an option call: live and not yet past the point where the option matters.
Rec* ForOption(const TweenRef& h, const char* option) {
    Rec* r = M().Live(h);
    if (!r) return nullptr;
    M().Disable(h.Slot());
    // A nested tween can still be changed until its root sequence starts. A standalone tween
    // passes even after its own start, so options that must come earlier, such as SetDelay, test
    // fStarted themselves.
    if ((r->flags & fNested) && (M().R(M().Root(h.Slot())).flags & fStarted)) {
        Log::Warnf("Tween.{}: the tween belongs to a sequence that is already playing; ignored", option);
        return nullptr;
    }
    return r;
}

// Returns true when the call must be refused, and callers then return at once. A tween outside a
// sequence gives false and logs nothing.
bool NestedControl(const Rec& r, const char* what) {
    if (!(r.flags & fNested)) return false;
    Log::Warnf("Tween.{}: a tween inside a sequence is controlled by its sequence; ignored", what);
    return true;
}
}  // namespace

// ---- queries ------------------------------------------------------------------------------------------
bool TweenRef::IsActive() const {
    return M().IsActive(*this);
}

bool TweenRef::IsPlaying() const {
    if (!IsActive()) return false;
    // Walks up through the enclosing sequences, since a pause at any level stops the tween from
    // counting as playing.
    std::uint32_t s = _slot;
    for (;;) {
        const Rec& r = M().R(s);
        if (r.flags & fPaused) return false;
        std::uint32_t parent = M().C(s).parent;
        if (!parent) return true;
        // The parent link holds slot + 1 so that 0 can mean no parent: a link of 5 leads to slot
        // 4.
        s = parent - 1;
    }
}

float TweenRef::Elapsed(bool includeLoops) const {
    Rec* r = M().Live(*this);
    if (!r) return 0.0f;
    // A negative local time is reported as 0 elapsed.
    double local = std::max(0.0, M().H(_slot).local);
    if (!includeLoops && r->duration > 0) {
        // A complete tween reads as its full duration. The subtraction below would turn a local
        // time of 6 with 3 completed loops of 2 seconds into 0.
        if (r->flags & fComplete) return static_cast<float>(r->duration);
        // Leaves the time within the current loop: duration 2, one completed loop and local time
        // 2.5 give 0.5. The clamp keeps the result inside a single loop.
        local = std::clamp(local - r->duration * r->completed, 0.0, r->duration);
    }
    return static_cast<float>(local);
}

float TweenRef::Duration(bool includeLoops) const {
    Rec* r = M().Live(*this);
    if (!r) return 0.0f;
    if (!includeLoops) return static_cast<float>(r->duration);
    // A negative count means endless looping, so there is no finite total. Otherwise 3 loops of 2
    // seconds give 6; the delay is not added.
    if (r->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(r->duration * r->loops);
}

int TweenRef::CompletedLoops() const {
    Rec* r = M().Live(*this);
    return r ? r->completed : 0;
}

float TweenRef::Delay() const {
    Rec* r = M().Live(*this);
    return r ? static_cast<float>(r->delay) : 0.0f;
}

bool TweenRef::IsNested() const {
    Rec* r = M().Live(*this);
    return r && (r->flags & fNested);
}

// ---- control --------------------------------------------------------------------------------------------
void TweenRef::Kill(bool complete) const {
    Rec* r = M().Live(*this);
    // A stale handle is ignored silently, while a nested tween is refused with a warning. Pause,
    // Play and TogglePause follow the same rule.
    if (!r || NestedControl(*r, "Kill")) return;
    M().Kill(_slot, complete);
}

void TweenRef::Pause() const {
    Rec* r = M().Live(*this);
    if (!r || NestedControl(*r, "Pause")) return;
    r->flags |= fPaused;
    M().Disable(_slot);
}

void TweenRef::Play() const {
    Rec* r = M().Live(*this);
    if (!r || NestedControl(*r, "Play")) return;
    // Clears just the pause flag; the delay and the completed loop count stay as they were.
    r->flags &= ~fPaused;
}

void TweenRef::TogglePause() const {
    Rec* r = M().Live(*this);
    if (!r || NestedControl(*r, "TogglePause")) return;
    r->flags ^= fPaused;
    M().Disable(_slot);
}

// ---- options ----------------------------------------------------------------------------------------------
void TweenRef::DoSetEase(Ease e) const {
    if (Rec* r = ForOption(*this, "SetEase")) {
        // A number cast to Ease from beyond the enum falls back to the default: 40 becomes
        // OutQuad.
        if (static_cast<int>(e) > static_cast<int>(Ease::Custom)) e = kDefaultEase;
        const Ext* x = M().XIf(_slot);
        // Custom is accepted when a curve with keys is already attached. Without one there is
        // nothing to evaluate, so the ease becomes Linear.
        if (e == Ease::Custom && !(x && x->curve && !x->curve->keys.empty())) {
            Log::Warn("Tween.SetEase: Ease::Custom needs a curve (SetEase(curve)); linear used");
            e = Ease::Linear;
        }
        r->ease = e;
    }
}

void TweenRef::DoSetCurve(const AnimationCurve& c) const {
    if (Rec* r = ForOption(*this, "SetEase")) {
        if (c.keys.empty()) {
            Log::Warn("Tween.SetEase: the curve has no keys; linear used");
            r->ease = Ease::Linear;
            return;
        }
        // Copies the keys, so the caller may change or destroy its curve afterwards.
        M().CurveOf(_slot).keys.assign(c.keys.begin(), c.keys.end());
        // Looks the slot up again instead of using r, so this line does not depend on r still
        // being valid after CurveOf.
        M().R(_slot).ease = Ease::Custom;
    }
}

void TweenRef::DoSetLoops(int loops, LoopType type) const {
    Rec* r = ForOption(*this, "SetLoops");
    if (!r) return;
    // Normalizes the count before it is stored: -5 becomes -1, which is endless, and 0 becomes a
    // single play.
    if (loops < -1) loops = -1;
    if (loops == 0) loops = 1;
    // An endless child would have an infinite duration. The refusal leaves both the old loop count
    // and the old loop type in place.
    if ((r->flags & fNested) && loops < 0) {
        Log::Error("Tween.SetLoops: tweens inside a sequence cannot loop forever; ignored");
        return;
    }
    r->loops = loops;
    r->loopType = type;
}

void TweenRef::DoSetDelay(float seconds) const {
    Rec* r = ForOption(*this, "SetDelay");
    if (!r) return;
    if (r->flags & fStarted) {
        Log::Warn("Tween.SetDelay: the tween has already started; ignored");
        return;
    }
    // Must be read before r->delay changes, so that SetPos restores the position taken under the
    // old delay.
    const double pos = M().Pos(_slot);  // time already spent waiting stays spent
    r->delay = Seconds(seconds);
    M().SetPos(_slot, pos);
}

void TweenRef::DoSetRelative(bool on) const {
    Rec* r = ForOption(*this, "SetRelative");
    // Once the tween has started or fStartFixed is set, the call is dropped without a warning,
    // unlike SetDelay.
    if (!r || (r->flags & (fStarted | fStartFixed))) return;
    if (on)
        r->flags |= fRelative;
    else
        r->flags &= ~fRelative;
}

void TweenRef::DoSetId(std::string_view id) const {
    // Checks Live rather than ForOption, so the id can change even while an enclosing sequence is
    // playing. SetUpdate does the same.
    if (M().Live(*this)) M().SetId(_slot, id);
}

void TweenRef::DoSetTarget(const Object* target) const {
    Rec* r = M().Live(*this);
    if (!r) return;
    M().Disable(_slot);
    // These kinds keep their target, so the request is refused and the stored id stays unchanged.
    if (r->kind == kOps || r->kind == kPunch || r->kind == kPath) {
        Log::Warn("Tween.SetTarget: a shortcut tween keeps the object it animates as its target; ignored");
        return;
    }
    // Stores an id rather than the pointer. Kill, Pause, Play and IsTweening pass their object
    // through the same TargetId, which lets them match it.
    r->target = Manager::TargetId(target);
}

void TweenRef::DoSetUpdate(bool ignoreTimeScale) const {
    if (M().Live(*this)) M().SetRealTime(_slot, ignoreTimeScale);
}

void TweenRef::DoFrom(bool relative) const {
    if (ForOption(*this, "From")) M().From(_slot, relative);
}

void TweenRef::DoSetCallback(Cb which, TweenCallback&& fn) const {
    // Callbacks skip the ForOption check, so they can be replaced on a nested tween whose sequence
    // is already playing. Each call replaces the previous callback of that kind; they do not add
    // up.
    if (!M().Live(*this)) return;
    M().Disable(_slot);
    Ext& x = M().X(_slot);
    switch (which) {
        case Cb::Start:
            x.onStart = std::move(fn);
            break;
        case Cb::Update: {
            x.onUpdate = std::move(fn);
            Rec& r = M().R(_slot);
            // The flag mirrors whether onUpdate is set, and passing an empty callback clears it.
            // Code that assigns onUpdate elsewhere must keep the two in step.
            if (x.onUpdate)
                r.flags |= fHasUpdateCb;
            else
                r.flags &= ~fHasUpdateCb;
            break;
        }
        case Cb::StepComplete:
            x.onStepComplete = std::move(fn);
            break;
        case Cb::Complete:
            x.onComplete = std::move(fn);
            break;
        case Cb::Kill:
            x.onKill = std::move(fn);
            break;
    }
}

// ---- sequences ------------------------------------------------------------------------------------------
Sequence Sequence::Append(const TweenRef& t) const {
    M().SeqAdd(*this, SeqItem{SeqItem::kTween}, SeqData::Where::Append, 0, t);
    // Returns a copy of the handle, so chained calls keep adding to the same sequence.
    return *this;
}
Sequence Sequence::Join(const TweenRef& t) const {
    M().SeqAdd(*this, SeqItem{SeqItem::kTween}, SeqData::Where::Join, 0, t);
    return *this;
}
Sequence Sequence::Insert(float atPosition, const TweenRef& t) const {
    // The position is meaningful for Insert; Append, Join and Prepend pass 0 and let the Where
    // value decide the placement.
    M().SeqAdd(*this, SeqItem{SeqItem::kTween}, SeqData::Where::Insert, Seconds(atPosition), t);
    return *this;
}
Sequence Sequence::Prepend(const TweenRef& t) const {
    M().SeqAdd(*this, SeqItem{SeqItem::kTween}, SeqData::Where::Prepend, 0, t);
    return *this;
}
Sequence Sequence::AppendInterval(float seconds) const {
    SeqItem it{SeqItem::kInterval};
    it.dur = Seconds(seconds);
    // An interval has a length but no tween, so an empty handle is passed. The callback items
    // below do the same.
    M().SeqAdd(*this, std::move(it), SeqData::Where::Append, 0, {});
    return *this;
}
Sequence Sequence::PrependInterval(float seconds) const {
    SeqItem it{SeqItem::kInterval};
    it.dur = Seconds(seconds);
    M().SeqAdd(*this, std::move(it), SeqData::Where::Prepend, 0, {});
    return *this;
}
Sequence Sequence::AppendCallback(TweenCallback fn) const {
    SeqItem it{SeqItem::kCallback};
    it.fn = std::move(fn);
    M().SeqAdd(*this, std::move(it), SeqData::Where::Append, 0, {});
    return *this;
}
Sequence Sequence::InsertCallback(float atPosition, TweenCallback fn) const {
    SeqItem it{SeqItem::kCallback};
    it.fn = std::move(fn);
    M().SeqAdd(*this, std::move(it), SeqData::Where::Insert, Seconds(atPosition), {});
    return *this;
}
Sequence Sequence::PrependCallback(TweenCallback fn) const {
    SeqItem it{SeqItem::kCallback};
    it.fn = std::move(fn);
    // Goes in as an Insert at time 0, not through Where::Prepend as tweens and intervals do.
    M().SeqAdd(*this, std::move(it), SeqData::Where::Insert, 0, {});
    return *this;
}

// ---- entry points
// ------------------------------------------------------------------------------------------
namespace Tween {

int Kill(const TweenRef& tween, bool complete) {
    Rec* r = M().Live(tween);
    if (!r || NestedControl(*r, "Kill")) return 0;
    // Reports how many tweens were killed: 0 for a stale handle, a nested tween, or when the
    // manager's Kill returns false.
    return M().Kill(tween.Slot(), complete) ? 1 : 0;
}

int Kill(std::string_view id, bool complete) {
    // The text is first resolved by FindId, and the result is the count from KillById. There is no
    // NestedControl check on this path.
    return M().KillById(M().FindId(id), complete);
}
int Kill(const Object* target, bool complete) {
    return M().KillByTarget(Manager::TargetId(target), complete);
}
int KillAll(bool complete) {
    return M().KillAll(complete);
}

int Complete(std::string_view id) {
    // Completing is a kill with complete set, so the tween does not stay alive afterwards to be
    // replayed.
    return Kill(id, true);
}
int Complete(const Object* target) {
    return Kill(target, true);
}

int Pause(std::string_view id) {
    // Control takes both an object id and a text id; the one that the Match value does not use is
    // passed as 0.
    return M().Control(Manager::Match::Id, 0, M().FindId(id), Manager::Op::Pause);
}
int Pause(const Object* target) {
    return M().Control(Manager::Match::Target, Manager::TargetId(target), 0, Manager::Op::Pause);
}
int Play(std::string_view id) {
    return M().Control(Manager::Match::Id, 0, M().FindId(id), Manager::Op::Play);
}
int Play(const Object* target) {
    return M().Control(Manager::Match::Target, Manager::TargetId(target), 0, Manager::Op::Play);
}
int PauseAll() {
    return M().Control(Manager::Match::All, 0, 0, Manager::Op::Pause);
}
int PlayAll() {
    return M().Control(Manager::Match::All, 0, 0, Manager::Op::Play);
}

bool IsTweening(std::string_view id) {
    // Uses the same matching as Pause and Play, but with Op::Count, which asks for a number
    // instead of a change.
    return M().Control(Manager::Match::Id, 0, M().FindId(id), Manager::Op::Count) > 0;
}
bool IsTweening(const Object* target) {
    return M().Control(Manager::Match::Target, Manager::TargetId(target), 0, Manager::Op::Count) > 0;
}
int ActiveCount() {
    return M().Control(Manager::Match::All, 0, 0, Manager::Op::Count);
}

}  // namespace Tween
}  // namespace engine
