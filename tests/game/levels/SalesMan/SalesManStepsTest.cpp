// The SalesMan level's own step classes on small scenes built in code: the two hanging clips in
// either order, the tweezers' jaw-wobble hold on its bullet, and the bandage trigger, whose
// template must not leave both the bandage and its wound active at a hit.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/data/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/levels/SalesMan/PliersItem.h"
#include "game/levels/SalesMan/Povidine.h"
#include "game/levels/SalesMan/Step1Pliers.h"
#include "game/levels/SalesMan/Step3Medichine.h"
#include "game/levels/SalesMan/Step4Clip.h"
#include "game/levels/SalesMan/Step5Bandage.h"
#include "game/levels/SalesMan/Tweezers.h"
#include "tests/game/core/FieldSetter.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Node;
using engine::Vector2;
using Names = std::vector<std::string>;

constexpr float kAnimationLength = 0.5f;

// Every animation the steps under test play, each kAnimationLength long with "sound" and
// "sound2" events.
void RegisterSalesManSkeleton() {
    engine::SkeletonData data;
    data.name = "salesman-test";
    data.skins = {"default"};
    const Names names = {"idle",          "idle2",         "idle3",   "plier_1",      "plier_2",
                         "idle6",         "idle7",         "idle8",   "hanging_clip", "hanging_clip2",
                         "hanging_clip3", "hanging_clip4", "bullet",  "bullet2",      "idle4",
                         "idle5",         "bandage1",      "bandage2"};
    for (const std::string& n : names) {
        engine::AnimationData a;
        a.name = n;
        a.duration = kAnimationLength;
        a.events = {{"sound", kAnimationLength / 4}, {"sound2", kAnimationLength / 2}};
        data.animations.push_back(a);
    }
    engine::Assets::AddSkeleton(data);
}

class SalesManStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<support::GameHarness>();
        canvas = harness->CreateCanvas();
        RegisterSalesManSkeleton();
        view = Rect(canvas, "Character", {540, 1300}, {400, 400})->AddComponent<engine::SkeletonView>();
        view->SetSkeletonDataName("salesman-test");
        view->AnimationState().Start.Add(
            [this](engine::TrackEntry e) { started.push_back(e->AnimationName()); });
    }
    void TearDown() override { harness.reset(); }

    // A rectangle centred on world `pos` (children of the canvas are anchored at its centre).
    static Node* Rect(Node* parent, const std::string& name, Vector2 pos, Vector2 size) {
        Node* n = parent->CreateChild(name);
        auto& rt = n->Transform();
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition({pos.x - 540, pos.y - 960});
        return n;
    }

    std::unique_ptr<support::GameHarness> harness;
    Node* canvas = nullptr;
    engine::SkeletonView* view = nullptr;
    Names started;
};

// The clips in either order: the first clip's pull and idle, the second's pull and the last idle;
// the hints hide with their own clip, the other clip takes the pointer again after each pull, and
// the step ends once, with the second clip.
TEST_F(SalesManStepsTest, HangingClipsPlayTheirPairsInEitherOrder) {
    struct Row {
        const char* name;
        bool leftFirst;
        Names sequence;
    };
    const Row rows[] = {
        {"left first", true, {"hanging_clip3", "idle7", "hanging_clip4", "idle8"}},
        {"right first", false, {"hanging_clip", "idle6", "hanging_clip2", "idle8"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        started.clear();
        SetUp();
        Node* group = Rect(canvas, "Group4", {540, 960}, {1080, 1920});
        auto* left = Rect(group, "ClipLeft", {400, 1200}, {80, 120})->AddComponent<engine::CanvasGroup>();
        auto* right = Rect(group, "ClipRight", {680, 1200}, {80, 120})->AddComponent<engine::CanvasGroup>();
        Node* hintLeft = Rect(group, "HintLeft", {400, 1100}, {60, 60});
        Node* hintRight = Rect(group, "HintRight", {680, 1100}, {60, 60});
        auto* step = canvas->CreateChild("Step4")->AddComponent<Step4Clip>();
        ASSERT_TRUE(coretest::SetField(*step, "_characterSales", view));
        ASSERT_TRUE(coretest::SetField(*step, "_groupStep", group));
        ASSERT_TRUE(coretest::SetField(*step, "_hangingClipLeft", left));
        ASSERT_TRUE(coretest::SetField(*step, "_hangingClipRight", right));
        ASSERT_TRUE(coretest::SetField(*step, "_tutorialLeft", hintLeft));
        ASSERT_TRUE(coretest::SetField(*step, "_tutorialRight", hintRight));
        int completed = 0;
        step->OnCompleteStep4.AddListener([&] { ++completed; });
        harness->Step();
        started.clear();
        // A pulled clip stops taking the pointer (its own drag does that); the step gives it back.
        engine::CanvasGroup* first = r.leftFirst ? left : right;
        engine::CanvasGroup* second = r.leftFirst ? right : left;
        auto pull = [&](bool leftClip) {
            leftClip ? step->OnInteracHangingClipLeft() : step->OnInteracHangingClipRight();
        };
        first->SetBlocksRaycasts(false);
        second->SetBlocksRaycasts(false);
        pull(r.leftFirst);
        EXPECT_FALSE((r.leftFirst ? hintLeft : hintRight)->ActiveSelf()) << "its own hint hides";
        EXPECT_TRUE((r.leftFirst ? hintRight : hintLeft)->ActiveSelf());
        pull(r.leftFirst);  // the same clip again: ignored
        harness->StepSeconds(kAnimationLength + 0.1);
        EXPECT_TRUE(second->blocksRaycasts()) << "the other clip takes the pointer again";
        EXPECT_EQ(completed, 0);
        EXPECT_FALSE(step->IsStepCompleted());
        pull(!r.leftFirst);
        harness->StepSeconds(kAnimationLength + 0.1);
        pull(!r.leftFirst);
        harness->StepSeconds(0.2);
        EXPECT_EQ(started, r.sequence);
        EXPECT_TRUE(first->blocksRaycasts());
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(step->IsStepCompleted());
        EXPECT_FALSE(group->ActiveSelf());
    }
}

// A tweezers moved off its bullet before 2.0 s stops wobbling, and the next touch needs a fresh
// 2.0 s; at success the tweezers hide and report once.
TEST_F(SalesManStepsTest, TweezersOffTheBulletNeedAFreshTwoSeconds) {
    Node* bullet = Rect(canvas, "Bullet", {540, 1200}, {40, 40});
    Node* tool = Rect(canvas, "Tweezers", {200, 600}, {200, 300});
    // Children sit at their offset from the tool's middle.
    Node* tip = Rect(tool, "Tip", {540, 960}, {30, 30});
    Node* front = Rect(tool, "Front", {510, 1010}, {40, 200});
    Node* back = Rect(tool, "Back", {570, 1010}, {40, 200});
    auto* tweezers = tool->AddComponent<Tweezers>();
    ASSERT_TRUE(coretest::SetField(*tweezers, "_bulletTransform", &bullet->Transform()));
    ASSERT_TRUE(coretest::SetField(*tweezers, "_pliersTransform", &tip->Transform()));
    ASSERT_TRUE(coretest::SetField(*tweezers, "_tweezersAfter", &front->Transform()));
    ASSERT_TRUE(coretest::SetField(*tweezers, "_tweezersBefore", &back->Transform()));
    int done = 0;
    tweezers->OnDoneCheckHold = [&] { ++done; };
    harness->Step();
    auto place = [&](Vector2 at) { tool->Transform().SetAnchoredPosition({at.x - 540, at.y - 960}); };
    const Vector2 onBullet{540, 1200}, away{200, 600};

    place(onBullet);
    harness->StepSeconds(1.9);
    EXPECT_TRUE(tweezers->IsWobbling());
    EXPECT_TRUE(tweezers->IsCheckingHold());
    EXPECT_GT(std::abs(front->Transform().localEulerAngles().z), 0.5f) << "the jaws wobble";
    place(away);
    harness->StepSeconds(0.3);
    EXPECT_FALSE(tweezers->IsWobbling());
    EXPECT_FALSE(tweezers->IsCheckingHold());
    EXPECT_NEAR(front->Transform().localEulerAngles().z, 0.0f, 0.01f) << "the jaws close again";
    place(onBullet);
    harness->StepSeconds(1.5);
    tool->SetActive(false);  // hidden mid-hold: the hold is cut, not paused
    harness->StepSeconds(0.2);
    tool->SetActive(true);
    harness->StepSeconds(1.9);
    EXPECT_EQ(done, 0) << "1.9 s of a fresh hold is not enough";
    EXPECT_TRUE(tool->ActiveSelf());
    harness->StepSeconds(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(tweezers->IsPlayAnimBullet());
    EXPECT_FALSE(tool->ActiveSelf());
    tool->SetActive(true);
    harness->StepSeconds(2.5);
    EXPECT_EQ(done, 1) << "a pulled bullet is not pulled again";
}

// The bandage shrinks to nothing at its hit, and a point strictly inside its wound still overlaps
// it: a bandage whose template leaves both itself and the wound active would hit again on every
// held frame. The checking loader rejects that template; with the bandage hidden at the hit (or
// the wound), "bandage1" plays once, and the bandage comes back home for the second wound.
TEST_F(SalesManStepsTest, BandageHitsOnceAndBothActiveTemplatesAreRejected) {
    struct Row {
        const char* name;
        bool itemStays, targetStays;
        bool rejected;
    };
    const Row rows[] = {
        {"both hidden", false, false, false},
        {"the bandage stays", true, false, false},
        {"the wound stays", false, true, false},
        {"both stay", true, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::string flags = std::string(R"("_isDisableItem": )") + (r.itemStays ? "true" : "false") +
                                  R"(, "_isDisableInteractable": )" + (r.targetStays ? "true" : "false");
        const std::string text = R"({"name": "Bandage", "children": [
            {"name": "Wound", "rect": {"size": [80, 80]}},
            {"name": "Item", "rect": {"size": [60, 60]}, "components": [
                {"type": "MorviTransform.Sales.PliersItem", )" +
                                 flags + R"(, "_interactRects": ["@/Wound"]}]}]})";
        const std::string name =
            std::string("salesman-test-bandage-") + (r.itemStays ? "i" : "") + (r.targetStays ? "t" : "");
        engine::Templates::Register(name, text, name + ".json");
        const engine::Template* tpl = engine::Templates::Find(name);
        ASSERT_NE(tpl, nullptr);
        bool named = false;
        for (const engine::DataFault& f : tpl->Faults()) {
            if (f.field == "_isDisableInteractable" && f.message.rfind("bad value", 0) == 0)
                named = true;
            else
                ADD_FAILURE() << f.ToString();
        }
        EXPECT_EQ(named, r.rejected);
    }

    // Built in code, the way the shipped template sets it: the bandage stays, the wound hides.
    for (const Row& r : rows) {
        if (r.rejected) continue;
        SCOPED_TRACE(std::string("played: ") + r.name);
        TearDown();
        started.clear();
        SetUp();
        Node* wound = Rect(canvas, "Wound", {540, 1200}, {120, 120});
        Node* item = Rect(canvas, "Bandage", {200, 600}, {60, 60});
        item->AddComponent<engine::Image>();
        auto* bandage = item->AddComponent<MorviTransform::Sales::PliersItem>();
        ASSERT_TRUE(coretest::SetField(*bandage, "_character", view));
        ASSERT_TRUE(coretest::SetField(*bandage, "_isDisableItem", r.itemStays));
        ASSERT_TRUE(coretest::SetField(*bandage, "_isDisableInteractable", r.targetStays));
        ASSERT_TRUE(coretest::SetRefList(*bandage, "_interactRects", {&wound->Transform()}));
        int hits = 0, completed = 0;
        bandage->OnInteract.AddListener([&] { ++hits; });
        bandage->OnCompleteStep = [&] { ++completed; };
        harness->Step();
        const engine::Vector3 home = item->Transform().localPosition();
        started.clear();
        harness->Press({200, 600});
        item->Transform().SetAnchoredPosition({0, 240});  // carried onto the wound's middle
        harness->StepSeconds(kAnimationLength * 0.8);
        EXPECT_EQ(hits, 1) << "one hit while held";
        EXPECT_EQ(started, (Names{"bandage1"})) << "not restarted";
        harness->StepSeconds(kAnimationLength * 0.4);
        harness->Release({540, 1200});
        harness->StepSeconds(0.6);
        EXPECT_TRUE(bandage->IsFirst());
        EXPECT_TRUE(item->ActiveSelf());
        EXPECT_NEAR(item->Transform().localPosition().x, home.x, 0.01f) << "back home";
        EXPECT_NEAR(item->Transform().localScale().x, 1.0f, 0.01f);
        EXPECT_EQ(completed, 0);
        // The second wound (the first one shown again for this check).
        wound->SetActive(true);
        harness->Press({200, 600});
        item->Transform().SetAnchoredPosition({0, 240});
        harness->StepSeconds(kAnimationLength + 0.1);
        EXPECT_EQ(started, (Names{"bandage1", "bandage2"}));
        EXPECT_EQ(completed, 1);
        harness->Release({540, 1200});
    }
}

// The bandage as the level sets it (it stays, the wound it covers hides) shrinks to nothing at its
// first wound; carried on across the other wound while "bandage1" plays it takes nothing there: that
// wound stays for the second bandage, and no second hit is raised.
TEST_F(SalesManStepsTest, BandageOnItsWayTakesNoOtherWound) {
    Node* wound1 = Rect(canvas, "Wound1", {540, 1200}, {120, 120});
    Node* wound2 = Rect(canvas, "Wound2", {800, 1000}, {120, 120});
    Node* item = Rect(canvas, "Bandage", {200, 600}, {60, 60});
    item->AddComponent<engine::Image>();
    auto* bandage = item->AddComponent<MorviTransform::Sales::PliersItem>();
    ASSERT_TRUE(coretest::SetField(*bandage, "_character", view));
    ASSERT_TRUE(coretest::SetField(*bandage, "_isDisableItem", true));
    ASSERT_TRUE(coretest::SetField(*bandage, "_isDisableInteractable", false));
    ASSERT_TRUE(
        coretest::SetRefList(*bandage, "_interactRects", {&wound1->Transform(), &wound2->Transform()}));
    int hits = 0;
    bandage->OnInteract.AddListener([&] { ++hits; });
    harness->Step();
    started.clear();
    harness->Press({200, 600});
    item->Transform().SetAnchoredPosition({0, 240});  // onto the first wound
    harness->Step();
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(wound1->ActiveSelf());
    item->Transform().SetAnchoredPosition({260, 40});  // on, across the second
    harness->StepSeconds(kAnimationLength * 0.5);
    EXPECT_TRUE(wound2->ActiveSelf()) << "the second wound is still there";
    EXPECT_EQ(hits, 1);
    harness->StepSeconds(kAnimationLength * 0.6);
    harness->Release({800, 1000});
    harness->StepSeconds(0.6);
    EXPECT_EQ(started, (Names{"bandage1"}));
    harness->Press({200, 600});
    item->Transform().SetAnchoredPosition({260, 40});
    harness->Step();
    EXPECT_EQ(hits, 2);
    EXPECT_FALSE(wound2->ActiveSelf());
    EXPECT_EQ(started, (Names{"bandage1", "bandage2"}));
    harness->Release({800, 1000});
}

// The bottle pours when carried within its distance of the cotton, once: the bottle hides, the
// cotton in the tweezers fills in after 0.5 s and 0.3 s of fade, and the pour's end is raised once.
// Carried past the cotton at a greater distance it does nothing.
TEST_F(SalesManStepsTest, BottlePoursOnceWithinItsDistanceOfTheCotton) {
    struct Row {
        const char* name;
        float offset;  // how far beside the cotton the bottle is carried
        bool pours;
    };
    const Row rows[] = {
        {"onto the cotton", 0, true}, {"within the distance", 80, true}, {"beyond it", 160, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        Node* cotton = Rect(canvas, "Cotton", {540, 1200}, {60, 60});
        auto* cottonImage =
            Rect(canvas, "CottonInTweezers", {300, 1200}, {60, 60})->AddComponent<engine::Image>();
        cottonImage->SetColor({1, 1, 1, 0});
        Node* pour = Rect(canvas, "Pour", {540, 1300}, {100, 100});
        pour->SetActive(false);
        Node* bottle = Rect(canvas, "Bottle", {200, 600}, {100, 160});
        bottle->AddComponent<engine::Image>();
        bottle->AddComponent<engine::CanvasGroup>();
        bottle->AddComponent<MorviTransform::BaseItem::UIDragAndDropItem>();
        auto* povidine = bottle->AddComponent<MorviTransform::Sales::Povidine>();
        ASSERT_TRUE(coretest::SetField(*povidine, "_povidine", pour));
        ASSERT_TRUE(coretest::SetField(*povidine, "_cotton", &cotton->Transform()));
        ASSERT_TRUE(coretest::SetField(*povidine, "_cottonInPlizers", cottonImage));
        int done = 0;
        povidine->OnDonePovidine.AddListener([&] { ++done; });
        harness->Step();
        const Vector2 from{200, 600}, to{540 + r.offset, 1200};
        harness->Press(from);
        for (int i = 1; i <= 20; ++i) harness->Move(from + (to - from) * (i / 20.0f));
        harness->Step(2);
        EXPECT_EQ(povidine->IsColliderCotton(), r.pours);
        EXPECT_EQ(!bottle->ActiveSelf(), r.pours) << "the bottle hides as it pours";
        EXPECT_EQ(pour->ActiveSelf(), r.pours);
        harness->Release(to);
        harness->StepSeconds(0.4);
        EXPECT_EQ(done, 0);
        harness->StepSeconds(0.5);
        EXPECT_EQ(done, r.pours ? 1 : 0);
        EXPECT_NEAR(cottonImage->color().a, r.pours ? 1.0f : 0.0f, 0.01f);
        EXPECT_FALSE(pour->ActiveSelf());
        harness->StepSeconds(1.0);
        EXPECT_EQ(done, r.pours ? 1 : 0) << "once";
    }
}

// The offer's answer: refused, the step completes 0.5 s later with the plain ending's flag;
// accepted, the second bandage shows and the step completes when that bandage asks for it. Either
// way the bandage targets hide, and a later ask does not complete the step again.
TEST_F(SalesManStepsTest, BandageOfferAnswerDecidesHowTheStepEnds) {
    struct Row {
        const char* name;
        bool accept;
        double completesAfter;
    };
    const Row rows[] = {{"refused", false, 0.5}, {"accepted", true, 1.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        Step5Bandage::IsClickAds = !r.accept;
        Node* group = Rect(canvas, "Group5", {540, 960}, {1080, 1920});
        Node* second = Rect(group, "Bandage2", {300, 600}, {80, 80});
        second->AddComponent<engine::Image>();
        auto* secondItem = second->AddComponent<MorviTransform::BaseItem::UIDragAndDropItem>();
        second->SetActive(false);
        Node* wound1 = Rect(view->NodePtr(), "Wound1", {540, 1300}, {60, 60});
        Node* wound2 = Rect(view->NodePtr(), "Wound2", {540, 1200}, {60, 60});
        auto* step = canvas->CreateChild("Step5")->AddComponent<Step5Bandage>();
        ASSERT_TRUE(coretest::SetField(*step, "_groupStep", group));
        ASSERT_TRUE(coretest::SetField(*step, "_bandage2", secondItem));
        ASSERT_TRUE(coretest::SetField(*step, "_bandageInterac1", wound1));
        ASSERT_TRUE(coretest::SetField(*step, "_bandageInterac2", wound2));
        harness->Step();
        if (r.accept) {
            step->OnClickAds();
            EXPECT_TRUE(second->ActiveSelf()) << "the second bandage shows";
            step->OnDelayWin(static_cast<float>(r.completesAfter));
        } else {
            step->OnCLickCloseAds();
            EXPECT_FALSE(second->ActiveSelf());
        }
        EXPECT_EQ(Step5Bandage::IsClickAds, r.accept);
        harness->StepSeconds(r.completesAfter - 0.1);
        EXPECT_FALSE(step->IsStepCompleted());
        EXPECT_TRUE(wound1->ActiveSelf());
        harness->StepSeconds(0.2);
        EXPECT_TRUE(step->IsStepCompleted());
        EXPECT_FALSE(wound1->ActiveSelf());
        EXPECT_FALSE(wound2->ActiveSelf());
        engine::LogCapture logs;
        step->OnDelayWin(0.1f);
        harness->StepSeconds(0.3);
        EXPECT_EQ(logs.Count(engine::LogLevel::Warn), 0u) << "not completed again";
    }
    Step5Bandage::IsClickAds = false;
}

// Whichever tweezers reports its bullet first plays "bullet" and shows the second tweezers; the
// other plays "bullet2" and shows the bottle and the cotton tweezers. The bottle starts at scale
// 0 and turns over on its pick-up, back on its drop.
TEST_F(SalesManStepsTest, BulletsPlayInTheOrderTheyArePulled) {
    struct Row {
        const char* name;
        bool firstTweezersFirst;
    };
    const Row rows[] = {{"tweezers 1 first", true}, {"tweezers 2 first", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        started.clear();
        SetUp();
        Node* group = Rect(canvas, "Group3", {540, 960}, {1080, 1920});
        auto tweezersAt = [&](const std::string& name, Vector2 at) {
            Node* n = Rect(group, name, at, {100, 200});
            Rect(n, "Tip", {540, 960}, {30, 30});
            return n->AddComponent<Tweezers>();
        };
        Tweezers* t1 = tweezersAt("Tweezers1", {200, 600});
        Tweezers* t2 = tweezersAt("Tweezers2", {800, 600});
        Node* bottle = Rect(group, "Bottle", {300, 400}, {100, 160});
        Node* cottonTweezers = Rect(group, "CottonTweezers", {700, 400}, {100, 200});
        cottonTweezers->AddComponent<engine::Image>();
        auto* cottonItem = cottonTweezers->AddComponent<MorviTransform::BaseItem::UIDragAndDropItem>();
        bottle->SetActive(false);
        cottonTweezers->SetActive(false);
        auto* step = canvas->CreateChild("Step3")->AddComponent<Step3Medichine>();
        ASSERT_TRUE(coretest::SetField(*step, "_characterSalesMan", view));
        ASSERT_TRUE(coretest::SetField(*step, "_groupStep", group));
        ASSERT_TRUE(coretest::SetField(*step, "_tweezers1", t1));
        ASSERT_TRUE(coretest::SetField(*step, "_tweezers2", t2));
        ASSERT_TRUE(coretest::SetField(*step, "_tweezers3", cottonItem));
        ASSERT_TRUE(coretest::SetField(*step, "_povidine", &bottle->Transform()));
        int shown2 = 0, shown3 = 0;
        step->OnShowTweezers2.AddListener([&] { ++shown2; });
        step->OnShowTweezers3.AddListener([&] { ++shown3; });
        harness->Step();
        EXPECT_EQ(bottle->Transform().localScale().x, 0.0f) << "the bottle waits unseen";
        started.clear();
        Tweezers* first = r.firstTweezersFirst ? t1 : t2;
        Tweezers* second = r.firstTweezersFirst ? t2 : t1;
        t2->GetNode().SetActive(false);
        first->OnDoneCheckHold();
        EXPECT_TRUE(t2->GetNode().ActiveSelf()) << "the second tweezers show after the first bullet";
        EXPECT_EQ(shown2, 1);
        EXPECT_FALSE(bottle->ActiveSelf());
        harness->StepSeconds(kAnimationLength + 0.1);
        second->OnDoneCheckHold();
        harness->StepSeconds(kAnimationLength + 0.1);
        EXPECT_EQ(started, (Names{"bullet", "idle4", "bullet2", "idle5"}));
        EXPECT_EQ(shown3, 1);
        EXPECT_TRUE(bottle->ActiveSelf());
        EXPECT_TRUE(cottonTweezers->ActiveSelf());

        bottle->Transform().SetLocalScale({1.3f, 1.3f, 1.3f});
        step->OnPickPovidine();
        harness->StepSeconds(0.25);
        EXPECT_NEAR(bottle->Transform().localScale().x, 1.3f * 1.07f, 0.01f);
        EXPECT_NEAR(std::abs(bottle->Transform().localEulerAngles().z), 180.0f, 0.5f);
        step->OnDropPovidine();
        harness->StepSeconds(0.15);
        EXPECT_NEAR(bottle->Transform().localScale().x, 1.3f, 0.01f);
        EXPECT_NEAR(bottle->Transform().localEulerAngles().z, 0.0f, 0.5f);
    }
}

// The two pliers in turn: the first pull shows the second pliers once it ends, the second pull
// hides the group and completes the step; a pliers raising its list again changes nothing.
TEST_F(SalesManStepsTest, PliersPullInTurnAndEachActsOnce) {
    Node* group = Rect(canvas, "Group1", {540, 960}, {1080, 1920});
    auto* pliers1 = Rect(group, "Pliers1", {300, 600}, {100, 200})->AddComponent<InteractableCustom>();
    auto* pliers2 = Rect(group, "Pliers2", {800, 600}, {100, 200})->AddComponent<InteractableCustom>();
    pliers2->GetNode().SetActive(false);
    auto* step = canvas->CreateChild("Step1")->AddComponent<MorviTransform::Sales::Step1Pliers>();
    ASSERT_TRUE(coretest::SetField(*step, "_characterSalesMan", view));
    ASSERT_TRUE(coretest::SetField(*step, "_groupStep", group));
    ASSERT_TRUE(coretest::SetField(*step, "_pliers1", pliers1));
    ASSERT_TRUE(coretest::SetField(*step, "_pliers2", pliers2));
    harness->Step();
    started.clear();
    pliers1->OnInteract.Invoke();
    pliers1->OnInteract.Invoke();
    harness->StepSeconds(kAnimationLength * 0.8);
    EXPECT_FALSE(pliers2->GetNode().ActiveSelf()) << "not before the first pull ends";
    harness->StepSeconds(kAnimationLength * 0.4);
    EXPECT_TRUE(pliers2->GetNode().ActiveSelf());
    pliers2->OnInteract.Invoke();
    harness->StepSeconds(kAnimationLength * 0.8);
    EXPECT_FALSE(step->IsStepCompleted());
    harness->StepSeconds(kAnimationLength * 0.4);
    pliers2->OnInteract.Invoke();
    pliers1->OnInteract.Invoke();
    harness->StepSeconds(kAnimationLength + 0.1);
    EXPECT_EQ(started, (Names{"plier_1", "idle2", "plier_2", "idle3"}));
    EXPECT_TRUE(step->IsStepCompleted());
    EXPECT_FALSE(group->ActiveSelf());
}

}  // namespace
