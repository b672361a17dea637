/*
 * Checks how a pair of overlay pupils replaces a character's own eyes and follows a target. Show
 * hides the old eyes and turns the sockets on, SetLookingObject gives the pupils something to
 * follow, and each frame then eases them toward a point 50 units out from the socket's centre.
 * Normalize eases them back with the sockets still shown, while Hide restores the old eyes and
 * drops the target. The tests use one long frame of 0.2 s to reach the end of the easing at once,
 * and ordinary frames to measure the easing itself.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/core/eyes/MonsterEyesController.h"
#include "tests/game/core/CoreScene.h"
#include "tests/game/core/FieldSetter.h"

using engine::Vector2;

namespace {

class MonsterEyesTest : public coretest::CoreScene {
protected:
    void SetUp() override {
        CoreScene::SetUp();
        auto* face = MakeRect("Face", {0, 0}, {1080, 1920});
        oldEye = MakeRect(face, "OldEye", {0, 0}, {10, 10})->AddComponent<engine::CanvasGroup>();
        // Sockets centred at (400, 1000) and (600, 1000); pupils are their children.
        leftSocket = MakeRect(face, "LeftSocket", {400, 1000}, {120, 120}, {0.5f, 0.5f});
        rightSocket = MakeRect(face, "RightSocket", {600, 1000}, {120, 120}, {0.5f, 0.5f});
        // The middle of a 120 by 120 socket, so a centred pupil has local position (0, 0) and its
        // length from there is its offset.
        leftEye = MakeRect(leftSocket, "Pupil", {60, 60}, {30, 30}, {0.5f, 0.5f});
        rightEye = MakeRect(rightSocket, "Pupil", {60, 60}, {30, 30}, {0.5f, 0.5f});
        target = MakeRect("Target", {500, 200}, {10, 10}, {0.5f, 0.5f});
        eyes = face->AddComponent<MonsterEyesController>();
        coretest::SetRefList(*eyes, "_oldEyes", {oldEye});
        coretest::SetField(*eyes, "_leftEyeContainer", &leftSocket->Transform());
        coretest::SetField(*eyes, "_leftEye", &leftEye->Transform());
        coretest::SetField(*eyes, "_rightEyeContainer", &rightSocket->Transform());
        coretest::SetField(*eyes, "_rightEye", &rightEye->Transform());
        // Off from the start, so the sockets are seen active only after Show.
        leftSocket->SetActive(false);
        rightSocket->SetActive(false);
        Step();  // Start
    }
    Vector2 WorldOf(engine::Node* n) { return n->Transform().position().xy(); }

    engine::CanvasGroup* oldEye = nullptr;
    engine::Node *leftSocket = nullptr, *rightSocket = nullptr, *leftEye = nullptr, *rightEye = nullptr;
    engine::Node* target = nullptr;
    MonsterEyesController* eyes = nullptr;
};

TEST_F(MonsterEyesTest, ShowAndHideSwapTheCharactersOwnEyes) {
    eyes->Show();
    EXPECT_FLOAT_EQ(oldEye->alpha(), 0);
    EXPECT_TRUE(leftSocket->ActiveSelf());
    EXPECT_TRUE(rightSocket->ActiveSelf());
    eyes->SetLookingObject(&target->Transform());
    eyes->Hide();
    EXPECT_FLOAT_EQ(oldEye->alpha(), 1);
    EXPECT_FALSE(leftSocket->ActiveSelf());
    EXPECT_FALSE(rightSocket->ActiveSelf());
    // Hide forgot the target: shown again, the pupils stay centred.
    eyes->Show();
    // If the target were still held, this long frame would carry the pupils the full 50 units out.
    Step(1, 0.2);
    EXPECT_NEAR(leftEye->Transform().localPosition().x, 0, 1e-4);
    EXPECT_NEAR(leftEye->Transform().localPosition().y, 0, 1e-4);
}

TEST_F(MonsterEyesTest, AFarTargetPutsEachPupilFiftyOutTowardIt) {
    eyes->Show();
    eyes->SetLookingObject(&target->Transform());
    Step(1, 0.2);  // a frame longer than _eyeSpeed reaches the target point at once
    for (auto [socket, eye] : {std::pair{leftSocket, leftEye}, std::pair{rightSocket, rightEye}}) {
        Vector2 c = WorldOf(socket);
        Vector2 d = WorldOf(target) - c;
        // For the left socket the target is (100, -800) away, a length of about 806.2, so the
        // pupil belongs about (6.2, -49.6) from the centre, near (406.2, 950.4).
        Vector2 expected = c + d * (50.0f / d.Length());
        EXPECT_NEAR(WorldOf(eye).x, expected.x, 1e-3);
        EXPECT_NEAR(WorldOf(eye).y, expected.y, 1e-3);
    }
}

TEST_F(MonsterEyesTest, PupilsEaseBySixteenPercentPerFrameAtSixtyFps) {
    eyes->Show();
    // With the target on the socket's vertical line the whole offset is in y, so one coordinate is
    // enough to follow the easing.
    target->Transform().SetAnchoredPosition({400, 200});  // straight below the left socket
    eyes->SetLookingObject(&target->Transform());
    Step();
    // The share of the remaining way covered in one frame: 1/60 s over the 0.1 s easing time, or
    // 1/6.
    float t = (1.0f / 60.0f) / 0.1f;
    EXPECT_NEAR(leftEye->Transform().localPosition().y, -50 * t, 1e-3);
    Step();
    // Each frame takes its share of what is left, not of the full way: -8.33 after the first
    // frame, then a sixth of the remaining -41.67, giving about -15.28.
    EXPECT_NEAR(leftEye->Transform().localPosition().y, -50 * t + (-50 + 50 * t) * t, 1e-3);
}

TEST_F(MonsterEyesTest, NearTestIsStrict) {
    struct Case {
        float distanceBelowLeftSocket;
        bool follows;
    };
    // The limit is 100: a target at exactly that distance is still followed, one at 99.9 is too
    // near and leaves the pupil centred.
    for (Case c : {Case{100, true}, Case{99.9f, false}, Case{150, true}}) {
        SCOPED_TRACE(c.distanceBelowLeftSocket);
        // Puts the pupil back in the centre, since the case before may have left it 50 units down.
        leftEye->Transform().SetLocalPosition({0, 0, 0});
        eyes->Show();
        target->Transform().SetAnchoredPosition({400, 1000 - c.distanceBelowLeftSocket});
        eyes->SetLookingObject(&target->Transform());
        Step(1, 0.2);
        float y = leftEye->Transform().localPosition().y;
        EXPECT_NEAR(y, c.follows ? -50 : 0, 1e-3);
    }
}

TEST_F(MonsterEyesTest, NormalizeEasesBackButKeepsTheSocketsShown) {
    eyes->Show();
    eyes->SetLookingObject(&target->Transform());
    Step(1, 0.2);
    // Makes sure the pupil is really out, or the easing back would have nothing to show.
    ASSERT_GT(leftEye->Transform().localPosition().xy().Length(), 49.0f);
    eyes->Normalize();
    Step();
    float after1 = leftEye->Transform().localPosition().xy().Length();
    // One frame takes off a sixth of the 50, leaving about 41.67.
    EXPECT_NEAR(after1, 50 * (1 - 1.0f / 6.0f), 1e-2);
    Step(1, 0.2);
    EXPECT_NEAR(leftEye->Transform().localPosition().xy().Length(), 0, 1e-4);
    // Unlike after Hide, the sockets stay on and the old eyes stay invisible.
    EXPECT_TRUE(leftSocket->ActiveSelf());
    EXPECT_FLOAT_EQ(oldEye->alpha(), 0);
}

}  // namespace
