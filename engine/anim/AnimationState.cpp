/*
 * Plays animations on numbered tracks, each with a current entry, a queue of followers and
 * possibly an entry that is still mixing out. Setting or queuing an animation builds a record and
 * links it in; Update then moves the playheads, hands over to queued entries and retires finished
 * mixes. These steps do not call listeners themselves but push notes, which Drain delivers in
 * order once no update or other drain is running, so a listener can change tracks without
 * disturbing the walk. An ended record can still be read through its handle, but its setters
 * ignore changes.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Playhead.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {

namespace {
// Used for entries without an animation: duration 0 and no events. The static gives it a fixed
// address, which records can keep as a pointer.
const AnimationData& EmptyAnimation() {
    static const AnimationData empty{AnimationState::EmptyAnimationName(), 0.0f, {}, false};
    return empty;
}
}  // namespace

// ---- TrackEntry -----------------------------------------------------------------------------

TrackEntryRecord* TrackEntry::operator->() const {
    // Failed calls such as SetAnimation with an unknown name return a handle without a record, and
    // using that handle ends here.
    if (!_r) ThrowNullRef("TrackEntry");
    return _r.get();
}

bool TrackEntryRecord::Writable(const char* what) const {
    if (_phase != TrackEntryPhase::Ended) return true;
    Log::Debugf("{}: {} on the ended track entry '{}' ignored", _owner, what, AnimationName());
    return false;
}

void TrackEntryRecord::SetLoop(bool loop) {
    if (Writable("SetLoop")) _loop = loop;
}

// The value means two things. On a queued entry it is the track time of the entry before it at
// which this one takes over, stored as given, without the end-relative calculation Queue makes for
// 0 or less. Otherwise it is a wait before the entry's own playhead moves, so negatives become 0.
void TrackEntryRecord::SetDelay(float delay) {
    if (!Writable("SetDelay")) return;
    if (_phase == TrackEntryPhase::Queued)
        _delay = delay;
    else
        _pendingDelay = std::max(0.0f, delay);
}

void TrackEntryRecord::SetMixDuration(float mix) {
    if (!Writable("SetMixDuration")) return;
    if (_updated) {
        Log::Debugf("{}: MixDuration of '{}' set after its first update ignored", _owner, AnimationName());
        return;
    }
    // For a queued entry this does not recompute the delay, which Queue may have derived from the
    // earlier mix.
    _mix = std::max(0.0f, mix);
}

void TrackEntryRecord::SetTimeScale(float scale) {
    if (!Writable("SetTimeScale")) return;
    // Written as a negated comparison so that NaN is rejected along with negative values.
    if (!(scale >= 0)) {
        Log::Errorf("{}: track entry '{}' time scale {} rejected (must be >= 0)", _owner, AnimationName(),
                    scale);
        return;
    }
    _timeScale = scale;
}

void TrackEntryRecord::SetTrackTime(float time) {
    if (!Writable("SetTrackTime")) return;
    if (!(time >= 0)) {
        Log::Errorf("{}: track entry '{}' track time {} rejected (must be >= 0)", _owner, AnimationName(),
                    time);
        return;
    }
    _trackTime = time;
    // The playhead jumps: keys of the skipped span do not fire. Before the first update a time
    // of 0 keeps the normal start (a key at 0 fires on the first update).
    if (_updated || time != 0) _last = time;
}

// The track time is not wrapped at the loop point, so a looping entry counts as complete from the
// end of its first pass.
bool TrackEntryRecord::IsComplete() const {
    return PlayheadReached(_trackTime, Duration());
}

float TrackEntryRecord::Progress() const {
    double d = Duration();
    // A zero-length animation counts as finished, which also avoids dividing by zero.
    if (d <= 0) return 1;
    return static_cast<float>(PlayheadLocalTime(_trackTime, d, _loop) / d);
}

std::string TrackEntryRecord::MixingFromName() const {
    return _mixingFrom ? _mixingFrom->AnimationName() : "";
}

// ---- AnimationState -------------------------------------------------------------------------

AnimationState::~AnimationState() {
    // Handles may outlive the state: mark what is left as ended (no notifications any more).
    for (auto& t : _tracks) {
        for (auto e = t.current; e; e = e->_mixingFrom) e->_phase = TrackEntryPhase::Ended;
        for (auto& q : t.queue) q->_phase = TrackEntryPhase::Ended;
    }
}

std::string AnimationState::OwnerName() const {
    if (_owner) return _owner->Path();
    return "AnimationState";
}

// Clears the tracks before swapping the data, so the old entries are ended while their own
// skeleton is still the current one.
void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    if (!_tracks.empty()) ClearTracks();
    _tracks.clear();
    _data = std::move(data);
}

// Valid indices run from 0 to kMaxTracks - 1. The upper bound matters because TrackAt grows the
// list to fit whatever index it is given.
bool AnimationState::CheckTrack(int track, const char* what) const {
    if (track >= 0 && track < kMaxTracks) return true;
    Log::Errorf("{}: {} on bad track index {}", OwnerName(), what, track);
    return false;
}

// Returns null, with an error logged, for a bad track, missing data or an unknown name. Callers
// resolve before touching the track, so a failed call leaves what is playing as it was.
const AnimationData* AnimationState::Resolve(int track, const std::string& name, const char* what) const {
    if (!CheckTrack(track, what)) return nullptr;
    if (!_data) {
        Log::Errorf("{}: {}('{}') on a skeleton without data", OwnerName(), what, name);
        return nullptr;
    }
    const AnimationData* a = _data->FindAnimation(name);
    if (!a)
        Log::Errorf("{}: animation '{}' not found in skeleton '{}' ({})", OwnerName(), name, _data->name,
                    what);
    return a;
}

const AnimationData* AnimationState::FindAnimation(const std::string& animationName) const {
    return _data ? _data->FindAnimation(animationName) : nullptr;
}

// Expects an index that CheckTrack has accepted. Asking for track 3 on an empty state creates
// tracks 0 to 3.
AnimationState::Track& AnimationState::TrackAt(int track) {
    if (static_cast<int>(_tracks.size()) <= track) _tracks.resize(track + 1);
    return _tracks[track];
}

// Reading does not grow the list: an index past the end is an unused track and gives an empty
// handle without an error.
TrackEntry AnimationState::GetCurrent(int track) const {
    if (track < 0) {
        Log::Errorf("{}: GetCurrent on bad track index {}", OwnerName(), track);
        return {};
    }
    if (track >= static_cast<int>(_tracks.size())) return {};
    return TrackEntry(_tracks[track].current);
}

int AnimationState::QueuedCount(int track) const {
    if (track < 0 || track >= static_cast<int>(_tracks.size())) return 0;
    return static_cast<int>(_tracks[track].queue.size());
}

void AnimationState::SetTimeScale(float scale) {
    if (!(scale >= 0)) {
        Log::Errorf("{}: AnimationState time scale {} rejected (must be >= 0)", OwnerName(), scale);
        return;
    }
    _timeScale = scale;
}

std::shared_ptr<TrackEntryRecord> AnimationState::NewEntry(int track, const AnimationData* anim, bool loop,
                                                           bool empty) {
    auto e = std::make_shared<TrackEntryRecord>();
    // The record shares the skeleton data, so its animation pointer stays valid for kept handles
    // after SetData has switched to another skeleton.
    e->_data = _data;
    e->_animation = anim ? anim : &EmptyAnimation();
    e->_owner = OwnerName();
    e->_track = track;
    e->_loop = loop;
    e->_empty = empty;
    return e;
}

void AnimationState::Push(NoteKind kind, const std::shared_ptr<TrackEntryRecord>& e, const EventData* ev) {
    _notes.push_back(Note{kind, e, ev});
}

// Ends an entry that stops being current: Interrupt (when asked), End, Dispose.
void AnimationState::EndEntry(const std::shared_ptr<TrackEntryRecord>& e, bool interrupt, bool replaced) {
    // An entry can be reached twice, and this check keeps End and Dispose from being pushed again.
    if (e->_phase == TrackEntryPhase::Ended) return;
    // The flag also affects notes already waiting: Deliver checks it and drops this entry's
    // pending Complete and Event.
    if (replaced) e->_replaced = true;
    EndMixingChain(e, replaced);
    if (interrupt) Push(NoteKind::Interrupt, e);
    e->_phase = TrackEntryPhase::Ended;
    Push(NoteKind::End, e);
    Push(NoteKind::Dispose, e);
}

// Recurses before pushing, so the oldest entry ends first. No Interrupt is pushed here, since an
// entry got that note when it was taken over and began mixing out.
void AnimationState::EndMixingChain(const std::shared_ptr<TrackEntryRecord>& e, bool replaced) {
    auto from = std::move(e->_mixingFrom);
    e->_mixingFrom.reset();
    if (!from) return;
    if (replaced) from->_replaced = true;
    EndMixingChain(from, replaced);
    if (from->_phase == TrackEntryPhase::Ended) return;
    from->_phase = TrackEntryPhase::Ended;
    Push(NoteKind::End, from);
    Push(NoteKind::Dispose, from);
}

// Queued entries have not started, so they get Dispose without Start, Interrupt or End.
void AnimationState::DropQueue(Track& t) {
    for (auto& q : t.queue) {
        q->_phase = TrackEntryPhase::Ended;
        q->_replaced = true;
        Push(NoteKind::Dispose, q);
    }
    t.queue.clear();
}

// Unlike a queued take-over, this ends the old current entry at once and does not link it as
// mixing out. The notes come in the order: Dispose for the queue, Interrupt, End and Dispose for
// the old entry, then Start for the new one.
void AnimationState::Replace(Track& t, const std::shared_ptr<TrackEntryRecord>& entry) {
    DropQueue(t);
    if (t.current) EndEntry(t.current, true, true);
    t.current = entry;
    entry->_phase = TrackEntryPhase::Current;
    Push(NoteKind::Start, entry);
}

TrackEntry AnimationState::SetAnimation(int track, const std::string& animationName, bool loop) {
    const AnimationData* anim = Resolve(track, animationName, "SetAnimation");
    if (!anim) return {};
    Track& t = TrackAt(track);
    auto entry = NewEntry(track, anim, loop, false);
    // Looked up before Replace, while t.current is still the outgoing entry.
    entry->_mix = t.current ? _data->MixFor(t.current->AnimationName(), animationName) : 0.0f;
    Replace(t, entry);
    // When idle, this delivers Start before the handle is returned, so a listener added to that
    // handle afterwards misses it. Listeners may also change the tracks here, so t is not used
    // again.
    DrainIfIdle();
    return TrackEntry(entry);
}

TrackEntry AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (!CheckTrack(track, "SetEmptyAnimation")) return {};
    Track& t = TrackAt(track);
    auto entry = NewEntry(track, nullptr, false, true);
    entry->_mix = std::max(0.0f, mixDuration);
    Replace(t, entry);
    DrainIfIdle();
    return TrackEntry(entry);
}

TrackEntry AnimationState::Queue(int track, const std::shared_ptr<TrackEntryRecord>& entry, float delay) {
    Track& t = TrackAt(track);
    std::shared_ptr<TrackEntryRecord> last = t.queue.empty() ? t.current : t.queue.back();
    if (!last) {
        // An empty track: the entry becomes current at once.
        t.current = entry;
        entry->_phase = TrackEntryPhase::Current;
        // There is nothing to mix from, so a normal entry gets no mix, while an empty one keeps
        // the duration its caller asked for.
        entry->_mix = entry->_empty ? entry->_mix : 0.0f;
        entry->_pendingDelay = std::max(0.0f, delay);
        Push(NoteKind::Start, entry);
        DrainIfIdle();
        return TrackEntry(entry);
    }
    if (!entry->_empty)
        entry->_mix = _data ? _data->MixFor(last->AnimationName(), entry->AnimationName()) : 0.0f;
    // A delay of 0 or less counts back from the end of the last entry, less the mix. With duration
    // 2, no loop and mix 0.25, delay 0 becomes 1.75, so the mix finishes as the animation does. A
    // looping entry uses the end of its present pass: duration 1 at track time 2.5 gives end 3 and
    // delay 2.75. The epsilon makes a playhead sitting on a loop end count towards the following
    // pass.
    if (delay <= 0) {
        double d = last->Duration();
        if (d > 0) {
            double end;
            if (last->_loop)
                end = d * (1.0 + std::floor((last->_trackTime + kPlayheadEpsilon) / d));
            else
                end = std::max(d, last->_trackTime);
            delay = static_cast<float>(delay + end - entry->_mix);
        } else {
            // Without a length there is no end to count from, so the take-over is due at the last
            // entry's present track time.
            delay = static_cast<float>(last->_trackTime);
        }
    }
    entry->_delay = delay;
    entry->_phase = TrackEntryPhase::Queued;
    t.queue.push_back(entry);
    return TrackEntry(entry);
}

TrackEntry AnimationState::AddAnimation(int track, const std::string& animationName, bool loop, float delay) {
    const AnimationData* anim = Resolve(track, animationName, "AddAnimation");
    if (!anim) return {};
    return Queue(track, NewEntry(track, anim, loop, false), delay);
}

TrackEntry AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    if (!CheckTrack(track, "AddEmptyAnimation")) return {};
    auto entry = NewEntry(track, nullptr, false, true);
    entry->_mix = std::max(0.0f, mixDuration);
    return Queue(track, entry, delay);
}

void AnimationState::ClearTrack(int track) {
    if (!CheckTrack(track, "ClearTrack")) return;
    if (track >= static_cast<int>(_tracks.size())) return;
    Track& t = _tracks[track];
    DropQueue(t);
    if (t.current) EndEntry(t.current, true, true);
    // Emptied before the drain, so listeners see a free track and can start something new on it.
    t.current.reset();
    DrainIfIdle();
}

void AnimationState::ClearTracks() {
    bool wasDraining = _draining;
    _draining = true;  // one drain at the end
    for (int i = 0; i < static_cast<int>(_tracks.size()); ++i) ClearTrack(i);
    // Restored and not simply set to false: when a listener calls this, the outer Drain is still
    // running and will deliver these notes, so a nested drain must not start.
    _draining = wasDraining;
    DrainIfIdle();
}

// ---- advancing --------------------------------------------------------------------------------

void AnimationState::Advance(const std::shared_ptr<TrackEntryRecord>& e, double to, bool fireEvents,
                             bool handOver) {
    double from = e->_last;
    const AnimationData& a = e->Animation();
    bool events = fireEvents && !e->_replaced;
    WalkPlayhead(
        from, to, a.duration, e->_loop, a.events.size(),
        [&](std::size_t i) { return static_cast<double>(a.events[i].time); },
        [&](std::size_t i) {
            if (events) Push(NoteKind::Event, e, &a.events[i]);
        },
        [&] {
            if (!e->_replaced) Push(NoteKind::Complete, e);
        },
        handOver);
    e->_trackTime = to;
    e->_last = to;
    e->_updated = true;
}

// Uses the time left in the update without the time scale of e, so a mix goes on even when the
// incoming entry is paused at scale 0. The outgoing entry moves at its own scale and is ended once
// the mix time is reached.
void AnimationState::AdvanceMixingOut(const std::shared_ptr<TrackEntryRecord>& e, double delta) {
    auto from = e->_mixingFrom;
    if (!from) return;
    AdvanceMixingOut(from, delta);
    if (from->_timeScale > 0) Advance(from, from->_trackTime + delta * from->_timeScale, false, false);
    e->_mixTime = static_cast<float>(e->_mixTime + delta);
    if (PlayheadReached(e->_mixTime, e->_mix)) EndMixingChain(e, false);
}

void AnimationState::UpdateTrack(Track& t, double delta) {
    std::shared_ptr<TrackEntryRecord> cur = t.current;
    if (!cur) return;
    double remaining = delta;
    // One pass per entry that becomes current, so a long delta can run through several short
    // queued entries in a single update.
    for (;;) {
        AdvanceMixingOut(cur, remaining);
        double scale = cur->_timeScale;
        if (scale <= 0) {
            cur->_updated = true;
            return;
        }
        double step = remaining * scale;  // in the entry's own time
        // The wait is spent in the entry's own time. With a wait of 0.5, scale 2 and 0.4
        // remaining, the step is 0.8; after the wait 0.3 is left, which is converted back to 0.15
        // remaining.
        if (cur->_pendingDelay > 0) {
            double wait = cur->_pendingDelay;
            if (step < wait - kPlayheadEpsilon) {
                cur->_pendingDelay = static_cast<float>(wait - step);
                cur->_updated = true;
                return;
            }
            cur->_pendingDelay = 0;
            step -= wait;
            if (step < 0) step = 0;
            remaining = step / scale;
        }
        std::shared_ptr<TrackEntryRecord> next = t.queue.empty() ? nullptr : t.queue.front();
        if (next && PlayheadReached(cur->_trackTime + step, next->_delay)) {
            // A delay already behind the playhead takes over where the playhead stands. Otherwise
            // the step is split: at track time 1.5 with delay 1.75, scale 1 and 0.5 remaining, the
            // old entry uses 0.25 and the next one gets the other 0.25.
            double at = std::max(cur->_trackTime, static_cast<double>(next->_delay));
            double used = (at - cur->_trackTime) / scale;
            Advance(cur, at, true, true);
            remaining = std::max(0.0, remaining - used);
            // Take-over: the queued entry becomes current with the rest of this update.
            t.queue.pop_front();
            Push(NoteKind::Interrupt, cur);
            if (next->_mix > 0) {
                // Ends what was still mixing into cur, so the next entry has just cur behind it
                // and not a growing chain.
                EndMixingChain(cur, false);
                cur->_phase = TrackEntryPhase::MixingOut;
                next->_mixingFrom = cur;
                next->_mixTime = 0;
            } else {
                // The Interrupt note was pushed above, so it is not requested again. Passing false
                // for replaced lets Complete and Event notes from the last stretch still be
                // delivered.
                EndEntry(cur, false, false);
            }
            next->_delay = 0;
            next->_phase = TrackEntryPhase::Current;
            t.current = next;
            Push(NoteKind::Start, next);
            cur = next;
            continue;
        }
        Advance(cur, cur->_trackTime + step, true, false);
        return;
    }
}

void AnimationState::Update(float delta) {
    // NaN and negative deltas become 0, and the update still runs, so a take-over that is already
    // due happens.
    if (!(delta > 0)) delta = 0;
    double d = static_cast<double>(delta) * _timeScale;
    _updating = true;
    for (std::size_t i = 0; i < _tracks.size(); ++i) UpdateTrack(_tracks[i], d);
    _updating = false;
    DrainIfIdle();
}

// ---- delivery ---------------------------------------------------------------------------------

void AnimationState::DrainIfIdle() {
    if (!_updating && !_draining) Drain();
}

void AnimationState::Drain() {
    _draining = true;
    // Notes pushed by listeners join the end of the same queue and are delivered by this loop,
    // after those already waiting.
    while (!_notes.empty()) {
        Note n = std::move(_notes.front());
        _notes.pop_front();
        Deliver(n);
    }
    _draining = false;
}

// An entry's own listeners run before those of the state. The flags are checked at delivery and
// not when the note is pushed, because an earlier listener may have replaced the entry in between:
// if a Complete listener calls SetAnimation on that track, the old entry's remaining Event notes
// are dropped.
void AnimationState::Deliver(const Note& n) {
    TrackEntryRecord& e = *n.entry;
    TrackEntry handle(n.entry);
    switch (n.kind) {
        case NoteKind::Complete:
            if (e._replaced || e._endDelivered) return;
            e.Complete.Raise(handle);
            Complete.Raise(handle);
            return;
        case NoteKind::Event:
            if (e._replaced || e._endDelivered) return;
            e.Event.Raise(handle, *n.event);
            Event.Raise(handle, *n.event);
            return;
        case NoteKind::Start:
            if (e._endDelivered) return;
            e.Start.Raise(handle);
            Start.Raise(handle);
            return;
        case NoteKind::Interrupt:
            if (e._endDelivered) return;
            e.Interrupt.Raise(handle);
            Interrupt.Raise(handle);
            return;
        case NoteKind::End:
            if (e._endDelivered) return;
            e._endDelivered = true;
            e.End.Raise(handle);
            End.Raise(handle);
            return;
        case NoteKind::Dispose:
            // Set here as well, because an entry dropped from the queue gets Dispose without an
            // End before it.
            e._endDelivered = true;
            e.Dispose.Raise(handle);
            Dispose.Raise(handle);
            // Dispose is the last note of an entry. Clearing the lists releases the callbacks,
            // which may hold a handle to this same record and so keep it alive.
            e.Start.Clear();
            e.Interrupt.Clear();
            e.End.Clear();
            e.Dispose.Clear();
            e.Complete.Clear();
            e.Event.Clear();
            return;
    }
}

}  // namespace engine
