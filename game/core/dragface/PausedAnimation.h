#pragma once
// MorviTransform::PausedAnimation: the paused-animation form of the hold-to-play steps. An action
// animation is set on the character's track 0 at track time 0 and time scale 0 (paused); holding
// the step's second draggable runs it on from where it stands, releasing freezes it there and
// shows an idle loop on track 1 over it, so the character does not look frozen:
//
//   SetAndPause(view, action)   track 0 = action (once) at time 0, time scale 0; paused.
//   Continue()                  when paused: track 1 cleared, track 0 time scale 1.
//   Pause(idle)                 when running: track 0 time scale 0, idle on track 1 (looped,
//                               mix 0).
//
// The action's completion is the step's to hear (it completes only while running). A step holds
// one as a member; the view is held through a Ref, so a destroyed character makes every call a
// no-op.

#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"

namespace MorviTransform {

class PausedAnimation {
public:
    engine::TrackEntry SetAndPause(engine::SkeletonView* view, const std::string& action);
    void Continue();
    void Pause(const std::string& idle);

    bool IsPaused() const { return _isIdlePlaying; }
    engine::TrackEntry Entry() const { return _entry; }

private:
    engine::Ref<engine::SkeletonView> _view;
    engine::TrackEntry _entry;
    bool _isIdlePlaying = false;
};

}  // namespace MorviTransform
