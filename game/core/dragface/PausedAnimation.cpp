/*
 * Freezes and resumes a one-shot action on track 0, with an idle on track 1 covering the freeze.
 * The flag makes Continue and Pause alternate, so repeated calls in one state do nothing.
 */
#include "game/core/dragface/PausedAnimation.h"

namespace MorviTransform {

engine::TrackEntry PausedAnimation::SetAndPause(engine::SkeletonView* view, const std::string& action) {
    _view = view;
    _entry = {};
    if (!view) return {};
    _entry = view->AnimationState().SetAnimation(0, action, false);
    if (_entry) {
        _entry->SetTrackTime(0);
        _entry->SetTimeScale(0);
    }
    // Set although no idle plays yet: it lets the first Continue through and blocks Pause until
    // then.
    _isIdlePlaying = true;
    return _entry;
}

void PausedAnimation::Continue() {
    if (!_isIdlePlaying || !_view) return;
    _view->AnimationState().ClearTrack(1);
    if (engine::TrackEntry current = _view->AnimationState().GetCurrent(0)) current->SetTimeScale(1);
    _isIdlePlaying = false;
}

void PausedAnimation::Pause(const std::string& idle) {
    if (_isIdlePlaying || !_view) return;
    if (engine::TrackEntry current = _view->AnimationState().GetCurrent(0)) current->SetTimeScale(0);
    engine::TrackEntry idleEntry = _view->AnimationState().SetAnimation(1, idle, true);
    // No mixing, so the idle replaces the frozen pose at once.
    if (idleEntry) idleEntry->SetMixDuration(0);
    _isIdlePlaying = true;
}

}  // namespace MorviTransform
