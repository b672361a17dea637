#pragma once
// The skeletal-animation state model shared by SkeletonView (UI) and SceneSkeleton (scene):
// tracks of track entries fed by SkeletonData (engine/assets/SkeletonData.h).
//
//   auto e = view->AnimationState().SetAnimation(0, "hammer", false);
//   if (e) e->Complete.Add([](TrackEntry) { ... });
//   view->AnimationState().AddAnimation(0, "idle", true, 0);
//
// Rules (ENGINE-SEMANTICS §7):
//   - SetAnimation replaces the track's current entry (Interrupt, End, Dispose; it never completes
//     or fires events afterwards), drops the queue (queued entries get Dispose only) and starts a
//     new entry at track time 0.
//   - AddAnimation queues after the track's last entry. delay <= 0: it starts at the previous
//     entry's end minus the new entry's mix (end = duration for a one-shot, or its track time if
//     already past; the end of the loop current at the call for a looped one). delay > 0: that
//     many seconds after the previous entry started. On an empty track it becomes current at once
//     (a positive delay then holds its clock back that long).
//   - When a queued entry takes over, the rest of that update carries into it. With a mix above
//     0 the outgoing entry keeps running (no events) until the mix ends, still completes when its
//     end passes, and gets End then; with mix 0 it ends at once.
//   - Complete: a one-shot once, a looped entry at every loop end. Event: each key the playhead
//     passes, every loop. A finished one-shot stays current and its track time keeps growing.
//   - Entry time scale 0 freezes it (no time, no events, no completion, no queue take-over).
//   - Notifications are queued during Update and delivered after it, FIFO, entry handlers before
//     the state-wide ones; those caused by a handler's calls join the same drain. Calls made
//     outside an update deliver their notifications before they return.
//   - Unknown animation names: an error naming the owner, the skeleton and the name; nothing
//     changes and the result is a null TrackEntry.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SkeletonData.h"
#include "engine/core/Event.h"

namespace engine {

class AnimationState;
class Object;
class TrackEntryRecord;

// Handle to a track entry. It may outlive the entry (and the state): once the entry ended,
// setters do nothing (debug log) and its handlers never run again; getters read the last
// values. `->` on a null handle throws NullRefError like Ref<T>, which engine entry points catch.
class TrackEntry {
public:
    TrackEntry() = default;
    TrackEntry(std::nullptr_t) {}

    explicit operator bool() const { return _r != nullptr; }
    bool IsNull() const { return _r == nullptr; }
    TrackEntryRecord* operator->() const;
    TrackEntryRecord& operator*() const { return *operator->(); }
    TrackEntryRecord* Get() const { return _r.get(); }
    bool operator==(const TrackEntry& o) const { return _r == o._r; }
    bool operator==(std::nullptr_t) const { return _r == nullptr; }

private:
    friend class AnimationState;
    friend class TrackEntryRecord;
    explicit TrackEntry(std::shared_ptr<TrackEntryRecord> r) : _r(std::move(r)) {}
    std::shared_ptr<TrackEntryRecord> _r;
};

using TrackEntryNotification = engine::Event<TrackEntry>;
using TrackEntryEventNotification = engine::Event<TrackEntry, const EventData&>;

// Where an entry is in its life.
enum class TrackEntryPhase { Queued, Current, MixingOut, Ended };

class TrackEntryRecord {
public:
    // The animation ("<empty>" for an empty entry).
    const AnimationData& Animation() const { return *_animation; }
    const std::string& AnimationName() const { return _animation->name; }
    float Duration() const { return _animation->duration; }
    // End of the animation in its own time (= duration), for "wait the end of the entry".
    float AnimationEnd() const { return _animation->duration; }
    bool IsEmptyAnimation() const { return _empty; }
    int TrackIndex() const { return _track; }

    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    // For a queued entry: its start in the previous entry's track time; 0 once current.
    float Delay() const { return _delay; }
    void SetDelay(float delay);
    // Crossfade from the previous entry (0 = hard cut); settable until the first update.
    float MixDuration() const { return _mix; }
    void SetMixDuration(float mix);
    // 0 freezes the entry; negative values are rejected.
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);
    // Seconds since the entry started, scaled by its and the state's time scales; keeps growing
    // after a one-shot ends and over loops. Setting moves the playhead without firing events or
    // completion for the skipped span.
    float TrackTime() const { return static_cast<float>(_trackTime); }
    double TrackTimePrecise() const { return _trackTime; }
    void SetTrackTime(float time);
    // Track time >= duration (looped entries too, after their first loop).
    bool IsComplete() const;
    // Progress inside the current loop (looped) or of the whole animation, 0..1.
    float Progress() const;
    // Name of the entry this one crossfades from while the mix runs ("" when none).
    std::string MixingFromName() const;
    // The entry this one crossfades from while the mix runs (null when none), and how far the mix
    // has run; read by the pose.
    const TrackEntryRecord* MixingFrom() const { return _mixingFrom.get(); }
    float MixTime() const { return _mixTime; }

    TrackEntryPhase Phase() const { return _phase; }
    bool IsEnded() const { return _phase == TrackEntryPhase::Ended; }

    // Notifications of this entry (run before the state-wide handlers). Never removed by the
    // engine; dropped after Dispose.
    TrackEntryNotification Start;
    TrackEntryNotification Interrupt;
    TrackEntryNotification End;
    TrackEntryNotification Dispose;
    TrackEntryNotification Complete;
    TrackEntryEventNotification Event;

private:
    friend class AnimationState;
    bool Writable(const char* what) const;

    std::shared_ptr<const SkeletonData> _data;  // keeps _animation alive
    const AnimationData* _animation = nullptr;
    std::string _owner;  // for messages
    int _track = 0;
    bool _loop = false;
    bool _empty = false;
    float _delay = 0;
    float _pendingDelay = 0;  // current entry that was added to an empty track with a delay
    float _mix = 0;
    float _mixTime = 0;
    float _timeScale = 1;
    double _trackTime = 0;
    double _last = -1;  // playhead at the end of the previous update; < 0 = not started
    bool _updated = false;
    bool _replaced = false;      // cut by a call: no Complete or Event from now on
    bool _endDelivered = false;  // End delivered: only Dispose may still run
    TrackEntryPhase _phase = TrackEntryPhase::Queued;
    std::shared_ptr<TrackEntryRecord> _mixingFrom;  // outgoing entry during a mix
};

class AnimationState {
public:
    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // The data every name is looked up in. Replacing it clears every track.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return _data.get(); }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return _data; }
    // The object named in error messages (the view); null for a free-standing state.
    void SetOwner(const Object* owner) { _owner = owner; }

    TrackEntry SetAnimation(int track, const std::string& animationName, bool loop);
    TrackEntry AddAnimation(int track, const std::string& animationName, bool loop, float delay);
    // The current entry mixes out to the setup pose; the track then holds an entry "<empty>".
    TrackEntry SetEmptyAnimation(int track, float mixDuration);
    TrackEntry AddEmptyAnimation(int track, float mixDuration, float delay);
    // The current entry gets Interrupt and End, the queue is dropped, the track holds nothing.
    void ClearTrack(int track);
    void ClearTracks();
    // The current entry of a track, or null.
    TrackEntry GetCurrent(int track) const;
    // Number of track slots (the highest track used + 1).
    int TrackCount() const { return static_cast<int>(_tracks.size()); }
    // Entries queued on a track after its current one.
    int QueuedCount(int track) const;

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    // The animation of that name in the data, or null (no log: callers ask to find out).
    const AnimationData* FindAnimation(const std::string& animationName) const;

    // Advances every track by delta seconds (times the state's time scale), then delivers the
    // notifications.
    void Update(float delta);

    // State-wide handlers: every track and entry, after the entry's own handlers.
    TrackEntryNotification Start;
    TrackEntryNotification Interrupt;
    TrackEntryNotification End;
    TrackEntryNotification Dispose;
    TrackEntryNotification Complete;
    TrackEntryEventNotification Event;

    static constexpr int kMaxTracks = 32;
    static const char* EmptyAnimationName() { return "<empty>"; }

private:
    struct Track {
        std::shared_ptr<TrackEntryRecord> current;
        std::deque<std::shared_ptr<TrackEntryRecord>> queue;
    };
    enum class NoteKind { Start, Interrupt, End, Dispose, Complete, Event };
    struct Note {
        NoteKind kind;
        std::shared_ptr<TrackEntryRecord> entry;
        const EventData* event = nullptr;
    };

    std::string OwnerName() const;
    bool CheckTrack(int track, const char* what) const;
    const AnimationData* Resolve(int track, const std::string& name, const char* what) const;
    std::shared_ptr<TrackEntryRecord> NewEntry(int track, const AnimationData* anim, bool loop, bool empty);
    Track& TrackAt(int track);
    void Replace(Track& t, const std::shared_ptr<TrackEntryRecord>& entry);
    TrackEntry Queue(int track, const std::shared_ptr<TrackEntryRecord>& entry, float delay);
    void DropQueue(Track& t);
    void EndEntry(const std::shared_ptr<TrackEntryRecord>& e, bool interrupt, bool replaced);
    void EndMixingChain(const std::shared_ptr<TrackEntryRecord>& e, bool replaced);
    void UpdateTrack(Track& t, double delta);
    void AdvanceMixingOut(const std::shared_ptr<TrackEntryRecord>& e, double delta);
    void Advance(const std::shared_ptr<TrackEntryRecord>& e, double to, bool fireEvents, bool handOver);
    void Push(NoteKind kind, const std::shared_ptr<TrackEntryRecord>& e, const EventData* ev = nullptr);
    void Deliver(const Note& n);
    void DrainIfIdle();
    void Drain();

    std::shared_ptr<const SkeletonData> _data;
    const Object* _owner = nullptr;
    std::vector<Track> _tracks;
    std::deque<Note> _notes;
    float _timeScale = 1;
    bool _updating = false;
    bool _draining = false;
};

}  // namespace engine
