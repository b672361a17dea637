#pragma once
// RyxTest::TestConnectAnimation (debug aid): holds a skeleton's first animation while a second
// one plays on track 1. Space pauses track 0 and loops Animation2Name on track 1 (mix 0); the key
// "1" clears track 1 and resumes track 0.

#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"

namespace RyxTest {

class TestConnectAnimation : public engine::Component {
    ENGINE_COMPONENT(TestConnectAnimation, "RyxTest.TestConnectAnimation")
public:
    engine::Ref<engine::SkeletonView> skeletonGraphic;
    std::string Animation1Name;
    std::string Animation2Name;
    bool isAnimation2Playing = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void PlayAnimation2AndPauseAnimation1();
    void StopAnimation2AndResumeAnimation1();
};

}  // namespace RyxTest
