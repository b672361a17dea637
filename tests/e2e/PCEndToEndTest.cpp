// The PC level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game, and left through Home at random moments of each step; where its tools and targets lie
// on the screen; and the edge cases of its cane, claw, hose, main part and pliers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/drag/ItemHelper.h"
#include "game/core/steps/StepController.h"
#include "game/levels/PC/CharacterPCController.h"
#include "game/levels/PC/PliersItem.h"
#include "game/levels/PC/Step1Cane.h"
#include "game/levels/PC/Step2Claw.h"
#include "game/levels/PC/Step4Main.h"
#include "game/levels/PC/Vacuum.h"
#include "game/levels/PC/WireInteractable.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UILevelItem.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;
using engine::Vector2;

namespace {

const std::string kSk = "~/Companion/Character/Skeleton/";

class PCEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("PC"); }
};

// The names the character played from the first ending animation on.
std::vector<std::string> EndingNames(const std::vector<std::string>& played) {
    auto from = std::find(played.begin(), played.end(), "crane3");
    return {from, played.end()};
}

TEST_F(PCEndToEnd, BothOfferAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        std::vector<std::string> ending;
        const char* answerClip;
        double finishAfterFinal;  // s from the final's start to the finish screen
        double finalAfterAnswer;  // s from the answer's sound to the final's start
    };
    const std::vector<Case> cases = {
        {"accept", {"crane3", "smile_ad", "final"}, "pc/Fun", 8.0, 2.0},
        {"refuse", {"crane3", "sad_no_ad", "final"}, "pc/Sad", 6.0, 1.6 + 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        double finishAt = -1;
        const Watched w = PlayWatching(player, [&] {
            if (finishAt < 0 && Screen<FinishScreen>()->isShowing) finishAt = engine::Time::time();
        });
        ASSERT_TRUE(player.passed()) << player.error() << " after "
                                     << ::testing::PrintToString(player.animations());

        EXPECT_EQ(w.offers, (std::vector<std::string>{"pc/offer_shades"}));
        const auto& played = player.animations();
        EXPECT_EQ(EndingNames(played), c.ending);
        for (const char* once : {"cane", "crane1", "crane2", "idle4", "idle8", "crane3"})
            EXPECT_EQ(std::count(played.begin(), played.end(), once), 1) << once;

        Node* character =
            Screen<FinishScreen>()->CharacterContainer()->GetNode().Find("Companion/Character/Skeleton");
        ASSERT_NE(character, nullptr);
        engine::TrackEntry current =
            character->GetComponent<engine::SkeletonView>()->AnimationState().GetCurrent(0);
        ASSERT_TRUE(current);
        EXPECT_EQ(current->AnimationName(), "final");
        EXPECT_TRUE(current->Loop());
        EXPECT_EQ(character->Transform().anchoredPosition().x, 0);
        EXPECT_EQ(character->Transform().anchoredPosition().y, 250);
        EXPECT_FLOAT_EQ(character->Transform().localScale().x, 0.7f);

        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::PC);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        const std::vector<double> finals = PlaysOf("pc/Final");
        const std::vector<double> answers = PlaysOf(c.answerClip);
        ASSERT_EQ(finals.size(), 1u);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_NEAR(finals[0] - answers[0], c.finalAfterAnswer, 0.05);
        EXPECT_NEAR(finishAt - finals[0], c.finishAfterFinal, 0.05);
        // The wires: one touch sound each, and the boot sound at the third.
        EXPECT_EQ(PlaysOf("pc/Plug").size(), 3u);
        EXPECT_EQ(PlaysOf("pc/Boot").size(), 1u);
        EXPECT_EQ(PlaysOf("pc/Broken").size(), 1u);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(PCEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly({"refuse", 20261228u, 6, "pc/", 45, PressMoments::FirstAndLast});
}

TEST_F(PCEndToEnd, TheLobbyTilePlaysTheLevelWithItsToolPictures) {
    UIScreenLevelSelection* lobby = Screen<UIScreenLevelSelection>();
    const UILevelItem* tile = nullptr;
    for (const auto& item : lobby->ListItemLevels())
        if (item && item->LevelKey() == LevelKey::PC) tile = item.Get();
    ASSERT_NE(tile, nullptr) << "no PC tile in the lobby";
    EXPECT_EQ(tile->_avatar->sprite().name, "lobby/pc");
    PlayPrefix("accept", 1);
    EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::PC);
    const auto& slots = Screen<UIScreenTools>()->ToolList();
    ASSERT_EQ(slots.size(), 5u);
    const char* icons[] = {"pc/tool_cane", "pc/tool_claw", "pc/tool_vacuum", "pc/tool_screen",
                           "pc/tool_pliers"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(slots[i]->GetNode().Find("Icon")->GetComponent<engine::Image>()->sprite().name, icons[i])
            << i;
}

// The places the player must reach, measured on the running level after each step's zoom (and,
// for the hose and the pliers, once they take touches): inside the screen, clear of the top band
// and of the tool bar and banner strip at the bottom, and no tool resting on its target.
TEST_F(PCEndToEnd, ToolsAndTargetsLieWhereThePlayerCanReachThem) {
    struct Case {
        int slot;
        std::string tool;
        std::vector<std::string> targets;
        double settle;
    };
    const std::vector<Case> cases = {
        {0, "~/Group1/Cane", {kSk + "CaneTarget"}, 1.0},
        {1, "~/Group2/ButtonClaw", {}, 2.0},
        {2,
         "~/Group3/Vacuum/Head",
         {kSk + "Junk/Dust", kSk + "Junk/Bolt", kSk + "Junk/Chip", kSk + "Junk/Shard"},
         4.5},
        {3, "~/Group4/MainItem", {kSk + "MainTarget"}, 1.0},
        {4,
         "~/Group5/Pliers/Item",
         {"~/Group5/Wires/Wire1/End", "~/Group5/Wires/Wire2/End", "~/Group5/Wires/Wire3/End",
          "~/Group5/Wires/Wire1/Port", "~/Group5/Wires/Wire2/Port", "~/Group5/Wires/Wire3/Port"},
         4.5},
    };
    const std::string run = "refuse";
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        if (c.slot > 0) Reboot();
        walkthrough = LoadWalkthrough("PC");
        PlayPrefix(run, SlotTap(run, c.slot) + 2);
        harness->StepSeconds(c.settle);
        ASSERT_TRUE(harness->StepUntil([&] { return Shown(c.tool); }, 240));
        const engine::Rect screen = Level("~")->GetComponent<engine::RectTransform>()->WorldBounds();
        const float bottom = screen.yMin() + screen.height * (260 + 150) / 1920;
        const float top = screen.yMax() - screen.height * 180 / 1920;
        auto reachable = [&](const std::string& path) {
            SCOPED_TRACE(path);
            const engine::Rect r = Level(path)->GetComponent<engine::RectTransform>()->WorldBounds();
            EXPECT_GT(r.width, 0);
            EXPECT_GE(r.xMin(), screen.xMin());
            EXPECT_LE(r.xMax(), screen.xMax());
            EXPECT_GE(r.yMin(), bottom);
            EXPECT_LE(r.yMax(), top);
        };
        reachable(c.tool);
        for (const std::string& target : c.targets) {
            reachable(target);
            EXPECT_FALSE(
                ItemHelper::IsOverlapping(&Level(c.tool)->Transform(), &Level(target)->Transform(), true))
                << "the tool rests on " << target;
        }
    }
}

// ---- step edge cases ------------------------------------------------------------------------------

class PCSteps : public PCEndToEnd {
public:
    // Plays the refuse run to the moment the slot's tool can be taken (the hose and the pliers:
    // once their props take touches).
    void PlayTo(int slot) {
        PlayPrefix("refuse", SlotTap("refuse", slot) + 2);
        harness->StepSeconds(slot == 2 || slot == 4 ? 4.2 : 0.3);
    }
    Vector2 Centre(const std::string& path) { return support::GameHarness::CentreOf(Level(path)); }
    // The tool's part `by` carried from where it is onto `to`, the pointer kept down.
    void CarryOnto(const std::string& tool, const std::string& by, const std::string& to, int frames = 12) {
        ASSERT_TRUE(harness->StepUntilClearOfAds(Centre(tool)));
        const Vector2 start = Centre(tool);
        const Vector2 end = Centre(to) - (Centre(by) - start);
        harness->Press(start);
        for (int i = 1; i <= frames; ++i)
            harness->Move(Vector2::Lerp(start, end, static_cast<float>(i) / frames));
        pointer = end;
    }
    void RecordAnimations() {
        Character()->AnimationState().Start.Add(
            [this](engine::TrackEntry e) { started.push_back(e->AnimationName()); });
    }
    long Started(const std::string& name) const { return std::count(started.begin(), started.end(), name); }
    template <class T>
    T* StepOf(int n) {
        return Level("~/Steps/Step" + std::to_string(n))->GetComponent<T>();
    }
    bool Completed(int n) { return StepOf<MorviTransform::StepController>(n)->IsStepCompleted(); }
    bool CompletedAgainLogged() {
        for (const std::string& t : harness->Logs().Texts(engine::LogLevel::Warn))
            if (t.find("completed again") != std::string::npos) return true;
        return false;
    }

    Vector2 pointer;
    std::vector<std::string> started;
};

// The cane acts at its first hit only: it hides, and a second raise of its reaction (or another
// pass over the target, shown again) starts nothing more; the step completes at the end of "cane".
TEST_F(PCSteps, TheCaneActsOnce) {
    PlayTo(0);
    RecordAnimations();
    const std::string cane = "~/Group1/Cane";
    CarryOnto(cane, cane + "/Tip", kSk + "CaneTarget");
    EXPECT_FALSE(Shown(cane));
    EXPECT_FALSE(Shown(kSk + "CaneTarget"));
    EXPECT_FALSE(Shown("~/Group1/CaneHint")) << "the hint leaves with the cane";
    EXPECT_EQ(CurrentAnimation(), "cane");
    harness->Release(pointer);
    Level(kSk + "CaneTarget")->SetActive(true);
    harness->Press(Centre(kSk + "CaneTarget"));
    harness->Step(3);
    harness->Release(Centre(kSk + "CaneTarget"));
    StepOf<Step1Cane>(1)->OnInteractable();
    EXPECT_FALSE(Completed(1));
    harness->StepSeconds(1.7);
    EXPECT_TRUE(Completed(1));
    EXPECT_EQ(Started("cane"), 1);
    EXPECT_EQ(CurrentAnimation(), "idle2");
    EXPECT_EQ(PlaysOf("pc/Broken").size(), 1u);
    EXPECT_FALSE(CompletedAgainLogged());
}

// Only the first tap of the claw button counts: a second tap runs neither the click nor the chain
// again, and the step completes once, 0.5 s after "crane2".
TEST_F(PCSteps, OnlyTheFirstClawTapCounts) {
    PlayTo(1);
    ASSERT_TRUE(harness->StepUntil([] { return Shown("~/Group2/ButtonClaw"); }, 240));
    auto* step = StepOf<Step2Claw>(2);
    std::vector<std::string> seen;
    auto watch = [&](double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            harness->StepSeconds(1.0 / 60);
            const std::string now = CurrentAnimation();
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        }
    };
    const std::size_t clawMoves = PlaysOf("pc/ClawMove").size();
    harness->Tap(Level("~/Group2/ButtonClaw"));
    EXPECT_FALSE(Shown("~/Group2/ButtonClaw")) << "the tapped claw button leaves";
    watch(0.3);
    step->OnCLickButtonClaw();  // a second tap
    watch(2.6 + 0.6);
    EXPECT_EQ(seen, (std::vector<std::string>{"crane2", "idle4"}));
    EXPECT_EQ(PlaysOf("pc/Click").size(), 1u);
    EXPECT_EQ(PlaysOf("pc/ClawMove").size(), clawMoves + 1);
    EXPECT_TRUE(Shown(kSk + "Junk")) << "the loose parts show when the claw is done";
    EXPECT_TRUE(Completed(2));
    EXPECT_FALSE(CompletedAgainLogged());
}

// A release of the hose before every part is taken leaves the step running; the release after the
// last part sends the hose away and ends the step once, even with a second release while the hose
// is leaving.
TEST_F(PCSteps, TheHoseLeavesOnceAtTheReleaseAfterTheLastPart) {
    PlayTo(2);
    auto* vacuum = Level("~/Group3/Vacuum")->GetComponent<MorviTransform::PC::Vacuum>();
    ASSERT_NE(vacuum, nullptr);
    int done = 0;
    vacuum->OnDoneStep.AddListener([&] { ++done; });
    const std::string head = "~/Group3/Vacuum/Head", nozzle = head + "/Nozzle";
    const std::vector<std::string> parts = {"Shard", "Chip", "Bolt", "Dust"};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(parts[i]);
        if (Level(kSk + "Junk/" + parts[i])->GetComponent<FootBack>()->IsInterac()) continue;
        CarryOnto(head, nozzle, kSk + "Junk/" + parts[i], 16);
        const bool all = vacuum->CountInterac() == static_cast<int>(parts.size());
        harness->Release(pointer);
        if (!all) {
            EXPECT_FALSE(vacuum->IsSent());
            harness->StepSeconds(1.2);
            EXPECT_FALSE(Completed(3)) << "a release before every part is taken";
            EXPECT_TRUE(Shown(head));
        }
    }
    ASSERT_TRUE(vacuum->IsSent());
    harness->StepSeconds(0.3);
    harness->Tap(Level(head));  // a second release while the hose leaves
    vacuum->OnDropVacuum();
    harness->StepSeconds(1.2);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Completed(3));
    EXPECT_FALSE(Shown("~/Group3"));
    EXPECT_FALSE(CompletedAgainLogged());
}

// The parts' pivots creep toward the nozzle while the head is dragged, and stay where they are on
// screen; a part of zero size is left alone rather than getting a pivot of NaN.
TEST_F(PCSteps, ThePivotCreepSkipsAZeroSizePart) {
    PlayTo(2);
    engine::RectTransform& flat = Level(kSk + "Junk/Dust")->Transform();
    flat.SetSizeDelta({0, 0});
    engine::RectTransform& part = Level(kSk + "Junk/Bolt")->Transform();
    const engine::Rect before = ItemHelper::GetWorldRect(&part);
    const Vector2 flatPivot = flat.pivot();
    const Vector2 start = Centre("~/Group3/Vacuum/Head");
    harness->Press(start);
    for (int i = 1; i <= 4; ++i) harness->Move(start + Vector2{-10.0f * i, 0});
    EXPECT_TRUE(std::isfinite(flat.pivot().x) && std::isfinite(flat.pivot().y));
    EXPECT_EQ(flat.pivot().x, flatPivot.x);
    EXPECT_EQ(flat.pivot().y, flatPivot.y);
    EXPECT_TRUE(std::isfinite(flat.anchoredPosition().x) && std::isfinite(flat.anchoredPosition().y));
    EXPECT_NE(part.pivot().x, 0.5f) << "a sized part's pivot moved toward the nozzle";
    const engine::Rect after = ItemHelper::GetWorldRect(&part);
    EXPECT_NEAR(after.x, before.x, 0.01);
    EXPECT_NEAR(after.y, before.y, 0.01);
    harness->Release(start + Vector2{-40, 0});
}

// The main part slides in and then shows the hint; its hit acts once: the part and the target
// hide, the part in place shows, and the tray leaves and the step completes once.
TEST_F(PCSteps, TheMainPartActsOnce) {
    PlayTo(3);
    const std::string item = "~/Group4/MainItem";
    ASSERT_TRUE(harness->StepUntil([] { return Shown("~/Group4/MainHint"); }, 120));
    CarryOnto(item, item, kSk + "MainTarget");
    EXPECT_FALSE(Shown(item));
    EXPECT_FALSE(Shown(kSk + "MainTarget"));
    EXPECT_TRUE(Shown(kSk + "MainImg"));
    harness->Release(pointer);
    StepOf<Step4Main>(4)->OnInteractable();  // a second hit
    harness->StepSeconds(1.2);
    EXPECT_TRUE(Completed(4));
    EXPECT_FALSE(Shown("~/Group4/Tray"));
    EXPECT_FALSE(CompletedAgainLogged());
}

// Pliers: a release while a wire is held keeps it held with the jaw closed; touching another
// wire's end while one is held does not switch; the first two wires play nothing on the character,
// the third plays "idle8" once and the step completes 0.5 s after it ends.
TEST_F(PCSteps, ThePliersCarryOneWireAtATime) {
    PlayTo(4);
    RecordAnimations();
    auto* pliers = Level("~/Group5/Pliers")->GetComponent<MorviTransform::PC::PliersItem>();
    const std::string item = "~/Group5/Pliers/Item", tip = item + "/Tip", jaw = item + "/JawLeft";
    const std::string wire = "~/Group5/Wires/Wire";
    CarryOnto(item, tip, wire + "1/End");
    EXPECT_TRUE(pliers->IsHolding());
    EXPECT_EQ(pliers->HeldWire(), 0);
    harness->Release(pointer);
    harness->StepSeconds(0.5);
    EXPECT_TRUE(pliers->IsHolding()) << "the release keeps the wire held";
    EXPECT_NEAR(Level(jaw)->Transform().localEulerAngles().z, 0, 0.01) << "the jaw stays closed";
    CarryOnto(item, tip, wire + "2/End");
    EXPECT_EQ(pliers->HeldWire(), 0) << "a second wire's end does not switch";
    harness->Release(pointer);
    harness->StepSeconds(0.5);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        if (i > 1) {
            CarryOnto(item, tip, wire + std::to_string(i) + "/End");
            harness->Release(pointer);
            harness->StepSeconds(0.5);
        }
        CarryOnto(item, tip, wire + std::to_string(i) + "/Port", 24);
        EXPECT_EQ(pliers->CountWire(), i);
        EXPECT_FALSE(pliers->IsHolding());
        harness->Release(pointer);
        if (i < 3) {
            harness->StepSeconds(0.5);
            EXPECT_NEAR(std::fmod(Level(jaw)->Transform().localEulerAngles().z + 360, 360), 350, 0.01)
                << "the jaw opens when the wire is in";
            EXPECT_TRUE(started.empty()) << started.front();
        }
    }
    EXPECT_FALSE(Shown(item));
    double idleEnd = -1;
    Character()->AnimationState().Complete.Add([&](engine::TrackEntry e) {
        if (e->AnimationName() == "idle8" && idleEnd < 0) idleEnd = engine::Time::time();
    });
    ASSERT_TRUE(harness->StepUntil([&] { return Completed(5); }, 600));
    EXPECT_EQ(started, (std::vector<std::string>{"idle8"}));
    EXPECT_NEAR(engine::Time::time() - idleEnd, 0.5, 0.05);
    EXPECT_EQ(PlaysOf("pc/Boot").size(), 1u);
}

// The wires' touch flag belongs to one play: a play left through Home with a wire held does not
// silence the next play's first touch nor leave its hint up.
TEST_F(PCSteps, TheFirstWireTouchSoundsAgainInTheNextPlay) {
    PlayTo(4);
    CarryOnto("~/Group5/Pliers/Item", "~/Group5/Pliers/Item/Tip", "~/Group5/Wires/Wire1/End");
    EXPECT_TRUE(WireInteractable::_isPlaySoundInteracTable);
    EXPECT_EQ(PlaysOf("pc/Plug").size(), 1u);
    harness->Release(pointer);
    ASSERT_TRUE(autoplay::Autoplay::BackToLobby());
    harness->StepSeconds(0.5);

    PlayTo(4);
    EXPECT_TRUE(Shown("~/Group5/Wires/Wire2/EndHint"));
    CarryOnto("~/Group5/Pliers/Item", "~/Group5/Pliers/Item/Tip", "~/Group5/Wires/Wire2/End");
    EXPECT_EQ(PlaysOf("pc/Plug").size(), 2u) << "the next play's first touch sounds";
    EXPECT_FALSE(Shown("~/Group5/Wires/Wire2/EndHint")) << "and takes its hint away";
    harness->Release(pointer);
}

}  // namespace
