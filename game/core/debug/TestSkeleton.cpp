/*
 * Tests resuming an animation from a stored track time. StartAnimation moves the new entry to
 * _currentTime and starts TrackTime, which copies the time back; ChangeAnimation lowers _isPlaying
 * to end that loop, so the last copied time is where the next start begins.
 */
#include "game/core/debug/TestSkeleton.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(RyxTest::TestSkeleton)

namespace RyxTest {

void TestSkeleton::Fields(engine::FieldVisitor& v) {
    v.Field("_skeletonGraphic", _skeletonGraphic);
    v.Field("_animationName", _animationName);
    v.Field("_currentTime", _currentTime);
    v.Field("_animationName2", _animationName2);
    v.Field("_isPlaying", _isPlaying);
    v.Method("StartAnimation", &TestSkeleton::StartAnimation);
    v.Method("ChangeAnimation", &TestSkeleton::ChangeAnimation);
}

void TestSkeleton::StartAnimation() {
    if (!_skeletonGraphic) return;
    auto entry = _skeletonGraphic->AnimationState().SetAnimation(0, _animationName, false);
    if (!entry) return;
    entry->SetTrackTime(_currentTime);
    _isPlaying = true;
    engine::StartTask(this, TrackTime(entry));
}

void TestSkeleton::ChangeAnimation() {
    _isPlaying = false;
    if (_skeletonGraphic) _skeletonGraphic->AnimationState().SetAnimation(0, _animationName2, true);
}

engine::Task TestSkeleton::TrackTime(engine::TrackEntry entry) {
    // _isPlaying is tested first, so the entry is not read while the flag is down. The loop copies
    // nothing once the entry is complete.
    while (_isPlaying && !entry->IsComplete()) {
        _currentTime = entry->TrackTime();
        co_await engine::NextFrame(this);
    }
}

}  // namespace RyxTest
