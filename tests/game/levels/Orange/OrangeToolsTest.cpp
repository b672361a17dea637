// The Orange level's tools on scenes built in code: the blood stain's clearing threshold, the
// towel's redness, the needle's anchors by sew count, the hammer's strike guard and turn, and the
// battery returning with its hint when dropped away from the mouth.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fx/scratch/ScratchCard.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragDropController.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/levels/Orange/Battery.h"
#include "game/levels/Orange/Blood.h"
#include "game/levels/Orange/Hammer.h"
#include "game/levels/Orange/Needle.h"
#include "game/levels/Orange/NeedleStepController.h"
#include "game/levels/Orange/Towel.h"
#include "tests/game/core/CoreScene.h"
#include "tests/game/core/FieldSetter.h"

using engine::Node;
using engine::Vector2;
using MorviTransform::Orange::BatteryStep::Battery;
using MorviTransform::Orange::HammerStep::Hammer;
using MorviTransform::Orange::NeedleStep::Needle;
using MorviTransform::Orange::TowelStep::Blood;
using MorviTransform::Orange::TowelStep::Towel;

namespace {

// Base for the tool tests. They build a tool from plain nodes, set its private fields by name and
// raise the drag events themselves, so no level, template or finger gesture is involved.
class OrangeTools : public coretest::CoreScene {
protected:
    void SetUp() override {
        CoreScene::SetUp();
        AddDataManager();
    }

    // A 200 x 200 stain (2500 cells of 4 units) with its Blood; clear events counted.
    struct Stain {
        Node* card;
        engine::ScratchSurface* surface;
        engine::ScratchManager* manager;
        Blood* blood;
        int clears = 0;
    };
    // Builds a stain and counts how often its Blood reports that it is clear. The fixture keeps
    // ownership in _stains; callers get a plain pointer that stays good for the whole test.
    Stain* MakeStain(const std::string& name, Vector2 pos) {
        auto s = std::make_unique<Stain>();
        s->card = MakeRect(name, pos, {200, 200});
        s->surface = s->card->AddComponent<engine::ScratchSurface>();
        s->manager = s->card->AddComponent<engine::ScratchManager>();
        s->card->AddComponent<engine::ScratchProgress>();
        Node* holder = MakeRect(name + "Blood", {0, 0}, {10, 10});
        // The holder stays inactive until the manager is set, so Blood does not become active with
        // an empty field. The tool nodes below are wired in the same way.
        holder->SetActive(false);
        s->blood = holder->AddComponent<Blood>();
        EXPECT_TRUE(coretest::SetField(*s->blood, "_scratchManager", s->manager));
        holder->SetActive(true);
        // The handler needs an address that survives the move into _stains below. Moving the
        // unique_ptr leaves the Stain itself where it is, while a reference to s would dangle
        // after the return.
        Stain* raw = s.get();
        s->blood->ClearCompleted.Add([raw] { ++raw->clears; });
        _stains.push_back(std::move(s));
        return raw;
    }

    // A hand with its start and end points, so Show and Hide can be seen on its object.
    DragTutorialHand* MakeHand(const std::string& name) {
        // The hint node serves as both start and target, so the hand has nowhere to travel; tests
        // look only at whether the node is active. It is returned inactive, so finding it active
        // later means that the tool under test showed it.
        Node* hint = MakeRect(name, {0, 0}, {10, 10});
        Node* hand = MakeRect(hint, "Hand", {0, 0}, {10, 10});
        auto* tutorial = hint->AddComponent<DragTutorialHand>();
        EXPECT_TRUE(coretest::SetField(*tutorial, "_handTutorial", &hand->Transform()));
        EXPECT_TRUE(coretest::SetField(*tutorial, "_startPoint", &hint->Transform()));
        EXPECT_TRUE(coretest::SetField(*tutorial, "_targetPoint", &hint->Transform()));
        hint->SetActive(false);
        return tutorial;
    }

    // Holds pointers rather than Stain values: growing the vector would move the values and break
    // the addresses held by the event handlers.
    std::vector<std::unique_ptr<Stain>> _stains;
};

// Passing the threshold clears the entire stain and reports it once. Of 2500 cells 0.95 is 2375,
// while 0.949 comes to 2372.5, so that case stays below the limit whichever way the half cell is
// rounded.
TEST_F(OrangeTools, BloodClearsWholeAtTheThresholdOnce) {
    struct Case {
        float share;
        bool clear;
    };
    for (const Case c : {Case{0.5f, false}, Case{0.949f, false}, Case{0.95f, true}, Case{0.99f, true}}) {
        SCOPED_TRACE(c.share);
        // The share is part of the name, so the stains of the four cases, which all remain in the
        // scene, have different names.
        Stain* s = MakeStain("Stain" + std::to_string(c.share), {100, 100});
        s->blood->SetScratch(true);
        s->surface->SetErasedShare(c.share);
        EXPECT_EQ(s->blood->IsClear(), c.clear);
        EXPECT_EQ(s->clears, c.clear ? 1 : 0);
        if (c.clear) {
            EXPECT_FLOAT_EQ(s->blood->Progress(), 1.0f);  // the rest of the stain vanished
            // A cleared stain is switched off in three places: the input of the manager, that of
            // the surface, and the manager itself.
            EXPECT_FALSE(s->manager->InputEnabled());
            EXPECT_FALSE(s->surface->InputEnabled());
            EXPECT_FALSE(s->manager->IsEnabled());
        } else {
            EXPECT_TRUE(s->manager->InputEnabled());
        }
    }
}

// Being clear is final. Neither another pick-up nor a change of the erased share may open the
// stain again or report it a second time.
TEST_F(OrangeTools, ClearBloodIgnoresFurtherInput) {
    Stain* s = MakeStain("Stain", {100, 100});
    // Input was not switched on before this, so the clearing follows from the erased share alone.
    s->surface->SetErasedShare(0.96f);
    ASSERT_EQ(s->clears, 1);
    s->blood->SetScratch(true);  // the towel picked up again
    EXPECT_FALSE(s->manager->InputEnabled());
    EXPECT_FALSE(s->surface->InputEnabled());
    // Drops below the threshold and rises past it again. A check that only compared the current
    // share with the limit would count a second clearing here.
    s->surface->SetErasedShare(0.2f);
    s->surface->SetErasedShare(0.97f);
    EXPECT_EQ(s->clears, 1);
}

// The towel's picture takes the sum of the erased shares as its alpha, at most 1: 0.2 + 0.1 gives
// 0.3, 0.5 + 0.4 gives 0.9, and 0.8 + 0.6 = 1.4 is cut to 1. Each share stays below 0.95, so no
// stain clears and changes the sum.
TEST_F(OrangeTools, TowelRednessFollowsTheSummedStainsCapped) {
    Stain* a = MakeStain("A", {100, 100});
    Stain* b = MakeStain("B", {400, 100});
    Node* towelNode = MakeRect("Towel", {800, 400}, {100, 100}, {0.5f, 0.5f});
    towelNode->SetActive(false);
    auto* drag = towelNode->AddComponent<DragDropController>();
    auto* towel = towelNode->AddComponent<Towel>();
    auto* soiled = MakeRect(towelNode, "Soiled", {0, 0}, {100, 100})->AddComponent<engine::Image>();
    ASSERT_TRUE(coretest::SetRefList(*towel, "_bloods", {a->blood, b->blood}));
    ASSERT_TRUE(coretest::SetField(*towel, "_towelBloodImage", soiled));
    towelNode->SetActive(true);
    towel->PlayMoveInAnimation();
    // Dragging is expected to be enabled once the move-in has had half a second to finish.
    Advance(0.5);
    EXPECT_TRUE(drag->IsEnable());

    // The event is raised by hand in place of a finger. It is what opens the stains for input, and
    // Dropped closes them again.
    drag->PickedUp.Raise();
    EXPECT_TRUE(a->manager->InputEnabled());
    EXPECT_TRUE(b->manager->InputEnabled());
    struct Case {
        float a, b, alpha;
    };
    for (const Case c : {Case{0.2f, 0.1f, 0.3f}, Case{0.5f, 0.4f, 0.9f}, Case{0.8f, 0.6f, 1.0f}}) {
        a->surface->SetErasedShare(c.a);
        b->surface->SetErasedShare(c.b);
        Step(2);  // at least one physics step
        EXPECT_NEAR(soiled->color().a, c.alpha, 1e-3f) << c.a << " + " << c.b;
    }
    // Dropped away from rest: back at once, and the stains stop taking input.
    towelNode->Transform().SetPosition(Vector2{200, 900});
    drag->Dropped.Raise();
    // No time passes between the drop and this check, so the return has to be a jump and not an
    // animation.
    EXPECT_FLOAT_EQ(towelNode->Transform().position().x, 800);
    EXPECT_FLOAT_EQ(towelNode->Transform().position().y, 400);
    EXPECT_FALSE(a->manager->InputEnabled());
    EXPECT_FALSE(b->manager->InputEnabled());
}

// Places the needle between its two anchors, with the body well away from both. The picture is a
// child of the dragged node, so turning and scaling it leaves the position of that node alone.
class OrangeNeedle : public OrangeTools {
protected:
    void SetUp() override {
        OrangeTools::SetUp();
        // Covers x from 100 to 400 and y from 1000 to 1300. The anchors lie at y 500, so a needle
        // at rest or sliding in at that height cannot touch it.
        body = MakeRect("Body", {100, 1000}, {300, 300});
        right = MakeRect("Right", {800, 500}, {10, 10});
        left = MakeRect("Left", {150, 500}, {10, 10});
        needleNode = MakeRect("Needle", {800, 500}, {60, 60}, {0.5f, 0.5f});
        needleNode->SetActive(false);
        drag = needleNode->AddComponent<DragDropController>();
        needle = needleNode->AddComponent<Needle>();
        picture = MakeRect(needleNode, "Picture", {0, 0}, {60, 60});
        ASSERT_TRUE(coretest::SetField(*needle, "_dragAndDropTransform", &needleNode->Transform()));
        ASSERT_TRUE(coretest::SetField(*needle, "_needleImageTransform", &picture->Transform()));
        ASSERT_TRUE(coretest::SetField(*needle, "_charBody", &body->Transform()));
        ASSERT_TRUE(coretest::SetField(*needle, "_dragDropController", drag));
        ASSERT_TRUE(coretest::SetField(*needle, "_needleRightAnchor", &right->Transform()));
        ASSERT_TRUE(coretest::SetField(*needle, "_needleLeftAnchor", &left->Transform()));
        needle->CharBodyCollided.Add([this] { ++collisions; });
    }
    Node *body, *right, *left, *needleNode, *picture;
    DragDropController* drag;
    Needle* needle;
    int collisions = 0;
};

// Odd sew counts place the needle at the left anchor, even ones at the right, with the picture
// leaning the opposite way. The angle is read in [0, 360), so a lean of -45 degrees appears as
// 315.
TEST_F(OrangeNeedle, ReappearsAtTheAnchorOfTheSewCount) {
    struct Case {
        int count;
        const char* anchor;
        float angle;  // rotation of the picture, in [0, 360)
    };
    for (const Case c :
         {Case{1, "Left", 315}, Case{2, "Right", 45}, Case{3, "Left", 315}, Case{4, "Right", 45}}) {
        SCOPED_TRACE(c.count);
        // This is the needle's own SetActive, which also takes the sew count. It is called again
        // while the needle is still showing, so each call has to set position, angle and scale
        // afresh.
        needle->SetActive(true, c.count);
        EXPECT_TRUE(needleNode->ActiveSelf());
        EXPECT_TRUE(drag->IsEnable());
        Node* anchor = std::string(c.anchor) == "Left" ? left : right;
        EXPECT_EQ(needleNode->Transform().anchoredPosition(), anchor->Transform().anchoredPosition());
        EXPECT_FLOAT_EQ(needle->DefaultPosition().x, anchor->Transform().position().x);
        EXPECT_NEAR(picture->Transform().localEulerAngles().z, c.angle, 1e-3f);
        // The picture starts at scale 0 and reaches full size within 0.3 s, so it grows in at its
        // new place instead of jumping there.
        EXPECT_FLOAT_EQ(picture->Transform().localScale().x, 0.0f);
        Advance(0.3);
        EXPECT_NEAR(picture->Transform().localScale().x, 1.0f, 1e-4f);
    }
    needle->SetActive(false, 0);
    EXPECT_FALSE(needleNode->ActiveSelf());
    EXPECT_FALSE(drag->IsEnable());
}

// The first touch of the body ends the needle's turn: one event, the node hidden, dragging off.
TEST_F(OrangeNeedle, TouchingTheBodyRaisesOnceAndHides) {
    needle->Activate();
    Advance(0.5);
    EXPECT_EQ(collisions, 0);  // the slide from the right never crosses the body
    drag->PickedUp.Raise();
    // The middle of the body: 100 + 300 / 2 = 250 and 1000 + 300 / 2 = 1150.
    needleNode->Transform().SetPosition(Vector2{250, 1150});
    // Several steps run with the needle left in place, so a collision reported anew at each
    // physics step would raise the count above 1.
    Step(3);
    EXPECT_EQ(collisions, 1);
    EXPECT_FALSE(needleNode->ActiveSelf());
    EXPECT_FALSE(drag->IsEnable());
}

// Builds a hammer with a head at each end and a row of bones. The hammer shows one bone at a time
// and strikes with its left head until the turn, then with the right one.
class OrangeHammer : public OrangeTools {
protected:
    void SetUp() override {
        OrangeTools::SetUp();
        rightPoint = MakeRect("RightPoint", {850, 500}, {10, 10}, {0.5f, 0.5f});
        leftPoint = MakeRect("LeftPoint", {230, 500}, {10, 10}, {0.5f, 0.5f});
        std::vector<const engine::Object*> points;
        for (int i = 0; i < Hammer::kBoneCount; ++i) {
            // Bones are 40 wide with centres 80 apart, from x 300 on. A head is 30 wide, so when
            // centred on one bone it ends 45 units short of the next one.
            Node* p = MakeRect("Bone" + std::to_string(i), {300.0f + 80 * i, 1200}, {40, 40}, {0.5f, 0.5f});
            // Bones start hidden, so one that is seen active was shown by the hammer, or by the
            // test itself.
            p->SetActive(false);
            hitPoints.push_back(p);
            points.push_back(&p->Transform());
        }
        hammerNode = MakeRect("Hammer", {850, 500}, {160, 80}, {0.5f, 0.5f});
        hammerNode->SetActive(false);
        drag = hammerNode->AddComponent<DragDropController>();
        hammer = hammerNode->AddComponent<Hammer>();
        Node* headLeft = MakeRect(hammerNode, "HeadLeft", {0, 20}, {30, 40});
        Node* headRight = MakeRect(hammerNode, "HeadRight", {130, 20}, {30, 40});
        image = MakeRect(hammerNode, "Picture", {0, 0}, {160, 80})->AddComponent<engine::Image>();
        hand = MakeHand("HammerHand");
        ASSERT_TRUE(coretest::SetField(*hammer, "_hammer", &hammerNode->Transform()));
        ASSERT_TRUE(coretest::SetField(*hammer, "_hammerHeadLeft", &headLeft->Transform()));
        ASSERT_TRUE(coretest::SetField(*hammer, "_hammerHeadRight", &headRight->Transform()));
        ASSERT_TRUE(coretest::SetField(*hammer, "_hammerImage", image));
        ASSERT_TRUE(coretest::SetField(*hammer, "_dragController", drag));
        ASSERT_TRUE(coretest::SetRefList(*hammer, "_hitPoints", points));
        ASSERT_TRUE(coretest::SetField(*hammer, "_tutorial", hand));
        ASSERT_TRUE(coretest::SetField(*hammer, "_rightPoint", &rightPoint->Transform()));
        ASSERT_TRUE(coretest::SetField(*hammer, "_leftPoint", &leftPoint->Transform()));
        hammer->AllBonesFixed.Add([this] { ++allFixed; });
    }
    // Puts the face of the current side on the bone and runs a physics step.
    void StrikeBone(int index) {
        const Vector2 bone = {hitPoints[index]->Transform().position().x,
                              hitPoints[index]->Transform().position().y};
        // Distance from the hammer's centre to the middle of the head. The hammer is 160 wide, so
        // the left head lies at 0 + 15 - 80 = -65 and the right one at 130 + 15 - 80 = 65.
        const float faceOffset = hammer->BoneFixed() < Hammer::kTurnAfter ? -65.0f : 65.0f;
        // Subtracting the offset puts the head, not the hammer's centre, on the bone. With the
        // left head, a bone at x 300 gives a hammer at 365; with the right head, a bone at 540
        // gives 475.
        hammerNode->Transform().SetPosition(Vector2{bone.x - faceOffset, bone.y});
        Step(2);  // at least one physics step
    }
    Node *rightPoint, *leftPoint, *hammerNode;
    std::vector<Node*> hitPoints;
    DragDropController* drag;
    Hammer* hammer;
    engine::Image* image;
    DragTutorialHand* hand;
    int allFixed = 0;
};

// Activation alone shows the first bone and the hint and enables dragging, but must not count as a
// blow.
TEST_F(OrangeHammer, SlideInAloneNeverStrikes) {
    hammer->Activate();
    Advance(0.6);
    EXPECT_EQ(hammer->BoneFixed(), 0);
    EXPECT_FALSE(hammer->IsPlayingAnimation());
    EXPECT_TRUE(hitPoints[0]->ActiveSelf());
    EXPECT_TRUE(hand->GetNode().ActiveSelf());
    EXPECT_TRUE(drag->IsEnable());
}

// While a strike runs, further contact is ignored. Dragging is off during that time, and it comes
// back only when the hammer has returned to its rest place.
TEST_F(OrangeHammer, SecondOverlapDuringAStrikeIsIgnored) {
    hammer->Activate();
    Advance(0.5);
    StrikeBone(0);
    EXPECT_TRUE(hammer->IsPlayingAnimation());
    EXPECT_FALSE(drag->IsEnable());
    EXPECT_FALSE(hitPoints[0]->ActiveSelf());
    // The next bone shown early and struck while the first strike runs: nothing.
    hitPoints[1]->SetActive(true);
    // Struck at the start of the animation and again 0.2 s later, so the guard has to hold through
    // the strike and not just for its first frame.
    StrikeBone(1);
    Advance(0.2);
    StrikeBone(1);
    Advance(0.2);
    EXPECT_EQ(hammer->BoneFixed(), 1);
    Advance(0.6);  // the hammer is back at its rest place
    EXPECT_FALSE(hammer->IsPlayingAnimation());
    EXPECT_TRUE(drag->IsEnable());
    // The test itself moved the hammer on to the second bone, so standing at the right point again
    // shows that the hammer brought itself back.
    EXPECT_NEAR(hammerNode->Transform().position().x, rightPoint->Transform().position().x, 1e-3f);
}

// Fixes all the bones in order. Before each strike only the current bone may be visible, and
// afterwards the count must have grown by exactly one.
TEST_F(OrangeHammer, TurnsAfterTheThirdAndLeavesAfterTheSixth) {
    hammer->Activate();
    Advance(0.5);
    for (int bone = 0; bone < Hammer::kBoneCount; ++bone) {
        SCOPED_TRACE(bone);
        ASSERT_TRUE(hitPoints[bone]->ActiveSelf());
        for (int other = 0; other < Hammer::kBoneCount; ++other) {
            if (other != bone) {
                EXPECT_FALSE(hitPoints[other]->ActiveSelf());
            }
        }
        StrikeBone(bone);
        // Long enough for the strike and the return, and for the change of side when one is due,
        // so the next bone is already showing when the loop goes on.
        Advance(0.9);
        EXPECT_EQ(hammer->BoneFixed(), bone + 1);
        if (bone + 1 == Hammer::kTurnAfter) {
            // The turn moves the rest place to the left point and mirrors the picture about y.
            // From here on StrikeBone uses the right head.
            EXPECT_NEAR(hammer->DefaultPosition().x, leftPoint->Transform().position().x, 1e-3f);
            EXPECT_NEAR(image->Transform().localEulerAngles().y, 180.0f, 1e-3f);
            EXPECT_NEAR(hammerNode->Transform().position().x, leftPoint->Transform().position().x, 1e-3f);
        }
    }
    // Reported once for the whole row of bones. The hammer itself is hidden only after it has had
    // time to leave.
    EXPECT_EQ(allFixed, 1);
    EXPECT_FALSE(drag->IsEnable());
    Advance(0.5);
    EXPECT_FALSE(hammerNode->ActiveSelf());
}

// Covers the failed drop and the successful one in a single run, so the battery must be fully
// usable again after its return.
TEST_F(OrangeTools, BatteryDroppedOutsideReturnsWithItsHint) {
    Node* mouth = MakeRect("Mouth", {400, 1300}, {120, 80});
    Node* batteryNode = MakeRect("Battery", {850, 500}, {80, 120}, {0.5f, 0.5f});
    batteryNode->SetActive(false);
    auto* drag = batteryNode->AddComponent<DragDropController>();
    auto* battery = batteryNode->AddComponent<Battery>();
    DragTutorialHand* hand = MakeHand("BatteryHand");
    ASSERT_TRUE(coretest::SetField(*battery, "_objectTransform", &batteryNode->Transform()));
    ASSERT_TRUE(coretest::SetField(*battery, "_charMouth", &mouth->Transform()));
    ASSERT_TRUE(coretest::SetField(*battery, "_dragDropController", drag));
    ASSERT_TRUE(coretest::SetField(*battery, "_tutorialPanel", hand));
    int eaten = 0;
    battery->CharMouthCollided.Add([&] { ++eaten; });

    battery->Activate();
    Advance(0.5);
    EXPECT_TRUE(hand->GetNode().ActiveSelf());
    drag->PickedUp.Raise();
    EXPECT_FALSE(hand->GetNode().ActiveSelf());
    // Centred here, the battery covers x 160 to 240 and y 840 to 960, well away from the mouth at
    // x 400 to 520 and y 1300 to 1380.
    batteryNode->Transform().SetPosition(Vector2{200, 900});
    Step();
    drag->Dropped.Raise();
    EXPECT_FLOAT_EQ(batteryNode->Transform().position().x, 850);
    EXPECT_FLOAT_EQ(batteryNode->Transform().position().y, 500);
    EXPECT_TRUE(hand->GetNode().ActiveSelf());
    // Runs a frame after the return, so a mouth contact noticed late would still be counted.
    Step();
    EXPECT_EQ(eaten, 0);

    drag->PickedUp.Raise();
    // The middle of the mouth: 400 + 120 / 2 = 460 and 1300 + 80 / 2 = 1340. The battery is eaten
    // on contact, without waiting for a drop.
    batteryNode->Transform().SetPosition(Vector2{460, 1340});
    Step(2);
    EXPECT_EQ(eaten, 1);
    EXPECT_FALSE(batteryNode->ActiveSelf());
    EXPECT_FALSE(hand->GetNode().ActiveSelf());
}

}  // namespace
