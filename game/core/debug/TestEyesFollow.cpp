/*
 * Forwards two test commands to a monster's eye controller, and does nothing when the controller
 * is unset.
 */
#include "game/core/debug/TestEyesFollow.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(RyxTest::TestEyesFollow)

namespace RyxTest {

void TestEyesFollow::Fields(engine::FieldVisitor& v) {
    v.Field("_eyesFollowing", _eyesFollowing);
    v.Field("_target", _target);
    v.Method("StartFollow", &TestEyesFollow::StartFollow);
    v.Method("StopFollow", &TestEyesFollow::StopFollow);
}

void TestEyesFollow::StartFollow() {
    if (!_eyesFollowing) return;
    // The target is set before Show, so the eyes already have it when shown. Only the controller
    // is checked; an unset _target is passed on as null.
    _eyesFollowing->SetLookingObject(_target.Get());
    _eyesFollowing->Show();
}

void TestEyesFollow::StopFollow() {
    if (_eyesFollowing) _eyesFollowing->Normalize();
}

}  // namespace RyxTest
