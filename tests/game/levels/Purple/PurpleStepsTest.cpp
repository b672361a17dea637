// The Purple level's own pieces on the real game: the ending's timings with and without an offer
// accepted earlier in the play (MorviStepAds::IsUsed), the hammer's uses (move, hide, no drop
// after the hit, grow back), a detection with no move entry left, and the checking loader's
// report of a move list shorter than the wired detections.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/data/Templates.h"
#include "engine/time/Time.h"
#include "game/core/companion/MorviStepAds.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/levels/Purple/Hammer.h"
#include "game/levels/Purple/LevelPurpleController.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/ui/UIManager.h"
#include "tests/e2e/GameBoot.h"

using engine::Node;
using engine::Vector2;

namespace {

const std::string kSkeleton = "~/Character/Skeleton";

class PurpleSteps : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Purple"); }

    Vector2 Centre(const std::string& path) { return harness->CentreOf(Level(path)); }
    // Presses the tool and carries it so that `by` (a part of it) lands on `to`; the finger stays
    // down at `pointer`.
    void Carry(const std::string& tool, const std::string& by, const std::string& to) {
        const Vector2 at = Centre(tool);
        const Vector2 end = Centre(to) - (Centre(by) - at);
        harness->Press(at);
        for (int i = 1; i <= 16; ++i) harness->Move(at + (end - at) * (static_cast<float>(i) / 16));
        pointer = end;
    }
    MorviLevel::Purple::Hammer* HammerOf() {
        return Level("~/Group1/Hammer")->GetComponent<MorviLevel::Purple::Hammer>();
    }
    MorviTransform::BaseItem::UIDragAndDropItem* DragOf() {
        return Level("~/Group1/Hammer")->GetComponent<MorviTransform::BaseItem::UIDragAndDropItem>();
    }
    // The refuse run up to the hammer's first drag (step 1 open, zoomed in).
    void ToHammer() {
        PlayPrefix("refuse", SlotTap("refuse", 0) + 2);
        harness->StepSeconds(0.1);
    }
    Vector2 pointer;
};

// OnMazeSolved comes 0.5 s after the arrival and plays the "jump"; the times below count from it.
// Without an accepted offer the crown is offered 3 s later and nothing else follows until the
// answer; with one accepted earlier in the play there is no offer, the final starts 2.7 s + 1 s
// later and the finish screen opens 12 s after it.
TEST_F(PurpleSteps, TheEndingFollowsWhetherAnOfferWasAcceptedInThisPlay) {
    struct Case {
        const char* what;
        bool used;
        double offerAfter;  // < 0: never offered
        double finalAfter;  // < 0: no final without an answer
    };
    const std::vector<Case> cases = {
        {"no offer accepted before", false, 3.0, -1},
        {"an offer accepted earlier", true, -1, 3.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.used) {
            Reboot();
            walkthrough = LoadWalkthrough("Purple");
        }
        const auto* run = walkthrough.FindRun("refuse");
        ASSERT_NE(run, nullptr);
        // Everything up to and with the tap on the right path; the walker is still on its way.
        PlayPrefix("refuse", run->steps.size() - 1);
        MorviStepAds::IsUsed = c.used;
        double jumpAt = -1, offerAt = -1, finishAt = -1;
        auto* ads = UIManager::Instance()->GetScreen<UIScreenAdsTool>();
        auto* finish = UIManager::Instance()->GetScreen<FinishScreen>();
        for (int f = 0; f < 60 * 25; ++f) {
            harness->StepSeconds(1.0 / 60);
            const double now = engine::Time::time();
            if (jumpAt < 0 && CurrentAnimation() == "jump") jumpAt = now;
            if (offerAt < 0 && ads->isShowing) offerAt = now;
            if (finishAt < 0 && finish->isShowing) finishAt = now;
        }
        ASSERT_GE(jumpAt, 0);
        const std::vector<double> finals = PlaysOf("purple/Final");
        if (c.offerAfter >= 0) {
            ASSERT_GE(offerAt, 0);
            EXPECT_NEAR(offerAt - jumpAt, c.offerAfter, 0.05);
            EXPECT_TRUE(finals.empty()) << "the final waits for the answer";
            EXPECT_LT(finishAt, 0);
        } else {
            EXPECT_LT(offerAt, 0) << "no second offer in a play that accepted one";
            ASSERT_EQ(finals.size(), 1u);
            EXPECT_NEAR(finals[0] - jumpAt, c.finalAfter, 0.05);
            EXPECT_NEAR(finishAt - finals[0], 12.0, 0.05);
            EXPECT_EQ(CurrentAnimation(), "final");
        }
    }
}

// Each use: the drag stops at once, the hammer turns and moves to its entry in 0.5 s and hides
// there (the pointer-up that follows is no drop: it stays where it hid); when the first bump's
// animation ends it grows back at home in 0.5 s and drags again; the last bump ends the step.
TEST_F(PurpleSteps, EachUseMovesToItsEntryHidesAndGrowsBackAtHome) {
    struct Use {
        const char* target;
        const char* animation;
        Vector2 entry;
        float rotation;  // degrees, in [0, 360)
    };
    const std::vector<Use> uses = {{"/Lump1", "hammer", {-143, 503}, 40},
                                   {"/Lump2", "hammer2", {143, 503}, 320}};
    ToHammer();
    Node* hammer = Level("~/Group1/Hammer");
    const Vector2 home = hammer->Transform().anchoredPosition();
    for (std::size_t i = 0; i < uses.size(); ++i) {
        const Use& u = uses[i];
        SCOPED_TRACE(u.target);
        Carry("~/Group1/Hammer", "~/Group1/Hammer/Head", kSkeleton + u.target);
        EXPECT_EQ(HammerOf()->IndexStep(), static_cast<int>(i + 1));
        EXPECT_TRUE(DragOf()->IsDontCanDrag());
        EXPECT_EQ(CurrentAnimation(), u.animation);
        harness->StepSeconds(0.25);
        EXPECT_TRUE(hammer->ActiveSelf()) << "still on its way";
        harness->StepSeconds(0.3);
        EXPECT_FALSE(hammer->ActiveSelf());
        EXPECT_NEAR(hammer->Transform().anchoredPosition().x, u.entry.x, 0.5);
        EXPECT_NEAR(hammer->Transform().anchoredPosition().y, u.entry.y, 0.5);
        EXPECT_NEAR(hammer->Transform().localEulerAngles().z, u.rotation, 0.5);
        harness->Release(pointer);
        harness->StepSeconds(0.3);
        EXPECT_NEAR(hammer->Transform().anchoredPosition().x, u.entry.x, 0.5) << "no drop after the hit";
        EXPECT_EQ(CurrentAnimation(), u.animation);
        if (i + 1 == uses.size()) {
            // The last bump ends the step: the hammer stays away.
            harness->StepSeconds(1.5);
            EXPECT_FALSE(hammer->ActiveSelf());
            EXPECT_EQ(CurrentAnimation(), "idle3");
            break;
        }
        ASSERT_TRUE(harness->StepUntil([&] { return hammer->ActiveSelf(); }, 120));
        EXPECT_EQ(CurrentAnimation(), "idle2");
        EXPECT_EQ(hammer->Transform().anchoredPosition(), home);
        EXPECT_NEAR(hammer->Transform().localEulerAngles().z, 0, 0.01);
        EXPECT_LT(hammer->Transform().localScale().x, 0.2f);
        EXPECT_TRUE(DragOf()->IsDontCanDrag()) << "no drag while it grows";
        harness->StepSeconds(0.55);
        EXPECT_FLOAT_EQ(hammer->Transform().localScale().x, 1.0f);
        EXPECT_FALSE(DragOf()->IsDontCanDrag());
    }
}

// A detection with no entry left (a template wiring more hits than entries) is logged and changes
// nothing: the hammer stays at home, shown and draggable.
TEST_F(PurpleSteps, ADetectionWithNoEntryLeftIsLoggedAndIgnored) {
    ToHammer();
    auto* hammer = HammerOf();
    ASSERT_NE(hammer, nullptr);
    Node* node = Level("~/Group1/Hammer");
    const Vector2 home = node->Transform().anchoredPosition();
    for (int i = 0; i < hammer->Entries(); ++i) hammer->OnDetect();
    harness->StepSeconds(0.6);
    hammer->OnDone();
    harness->StepSeconds(0.6);
    ASSERT_TRUE(node->ActiveSelf());
    ASSERT_FALSE(DragOf()->IsDontCanDrag());
    EXPECT_TRUE(Faults().empty()) << Faults().front();

    hammer->OnDetect();
    harness->StepSeconds(0.6);
    EXPECT_EQ(hammer->IndexStep(), hammer->Entries());
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_FALSE(DragOf()->IsDontCanDrag());
    EXPECT_EQ(node->Transform().anchoredPosition(), home);
    ASSERT_EQ(Faults().size(), 1u);
    EXPECT_NE(Faults()[0].find("no move position for use 3"), std::string::npos) << Faults()[0];
}

// The checking loader counts the calls of OnDetect wired in the template against the entries.
TEST_F(PurpleSteps, TheCheckingLoaderReportsAMoveListShorterThanTheDetections) {
    struct Case {
        int entries;
        int detections;
        bool fault;
    };
    const std::vector<Case> cases = {{2, 2, false}, {3, 2, false}, {1, 2, true}, {0, 1, true}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entries) + " entries, " + std::to_string(c.detections) + " detections");
        std::string entries, hits;
        for (int i = 0; i < c.entries; ++i) entries += std::string(i ? "," : "") + "[0, 0, 0]";
        for (int i = 0; i < c.detections; ++i)
            hits +=
                std::string(i ? "," : "") + R"({ "name": "Hit)" + std::to_string(i) +
                R"(", "components": [ { "type": "InteractableCustom", "OnInteract": [ { "target": "@/Hammer", "method": "OnDetect" }, { "target": "@/Hammer", "method": "OnDone" } ] } ] })";
        const std::string json = R"({ "name": "Root", "children": [ { "name": "Hammer", "components": [ )"
                                 R"({ "type": "MorviLevel.Purple.Hammer", "_movePosition": [)" +
                                 entries + R"(] } ] })" + (hits.empty() ? "" : "," + hits) + "] }";
        const std::string name =
            "purpletest/Hammer" + std::to_string(c.entries) + "x" + std::to_string(c.detections);
        engine::Templates::Register(name, json, "case.json");
        const engine::Template* t = engine::Templates::Find(name);
        ASSERT_NE(t, nullptr);
        if (!c.fault) {
            EXPECT_TRUE(t->Faults().empty()) << t->Faults().front().ToString();
            continue;
        }
        ASSERT_EQ(t->Faults().size(), 1u);
        EXPECT_EQ(t->Faults()[0].ToString(),
                  "case.json: /Hammer: MorviLevel.Purple.Hammer._movePosition: bad value: " +
                      std::to_string(c.entries) + " entries for " + std::to_string(c.detections) +
                      " wired calls of OnDetect: every use needs its entry");
    }
}

}  // namespace
