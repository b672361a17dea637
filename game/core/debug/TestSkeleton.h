#pragma once
// RyxTest::TestSkeleton (debug aid): resumes an animation where it was left. StartAnimation plays
// _animationName once from track time _currentTime and copies the track time back into
// _currentTime every frame until ChangeAnimation (which loops _animationName2) or the end.

#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"

namespace RyxTest {

class TestSkeleton : public engine::Component {
    ENGINE_COMPONENT(TestSkeleton, "RyxTest.TestSkeleton")
public:
    engine::Ref<engine::SkeletonView> _skeletonGraphic;
    std::string _animationName;
    float _currentTime = 0;
    std::string _animationName2;
    bool _isPlaying = false;

    void Fields(engine::FieldVisitor& v) override;
    void StartAnimation();
    void ChangeAnimation();

private:
    engine::Task TrackTime(engine::TrackEntry entry);
};

}  // namespace RyxTest
