/*
 * Tests holding one skeleton track while another plays over it. Start puts the first animation on
 * track 0 without looping, and two key handlers freeze and release it through its time scale while
 * they fill and clear track 1. isAnimation2Playing guards both, so repeated presses of the same
 * key change nothing.
 */
#include "game/core/debug/TestConnectAnimation.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

ENGINE_REGISTER_COMPONENT(RyxTest::TestConnectAnimation)

namespace RyxTest {

void TestConnectAnimation::Fields(engine::FieldVisitor& v) {
    v.Field("skeletonGraphic", skeletonGraphic);
    v.Field("Animation1Name", Animation1Name);
    v.Field("Animation2Name", Animation2Name);
    v.Field("isAnimation2Playing", isAnimation2Playing);
}

void TestConnectAnimation::Start() {
    if (!skeletonGraphic) return;
    if (auto e = skeletonGraphic->AnimationState().SetAnimation(0, Animation1Name, false)) e->SetTimeScale(1);
}

void TestConnectAnimation::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Space)) PlayAnimation2AndPauseAnimation1();
    if (engine::Input::GetKeyDown(engine::Key::Num1)) StopAnimation2AndResumeAnimation1();
}

void TestConnectAnimation::PlayAnimation2AndPauseAnimation1() {
    if (isAnimation2Playing || !skeletonGraphic) return;
    auto& state = skeletonGraphic->AnimationState();
    // Time scale 0 keeps the entry and its track time, so the first animation later goes on from
    // the same point; setting it again would restart it.
    if (auto current = state.GetCurrent(0)) current->SetTimeScale(0);
    if (auto e = state.SetAnimation(1, Animation2Name, true)) e->SetMixDuration(0);
    isAnimation2Playing = true;
}

void TestConnectAnimation::StopAnimation2AndResumeAnimation1() {
    if (!isAnimation2Playing || !skeletonGraphic) return;
    auto& state = skeletonGraphic->AnimationState();
    // Track 1 is emptied first, so the second animation no longer covers track 0 when that runs
    // again.
    state.ClearTrack(1);
    if (auto current = state.GetCurrent(0)) current->SetTimeScale(1);
    isAnimation2Playing = false;
}

}  // namespace RyxTest
