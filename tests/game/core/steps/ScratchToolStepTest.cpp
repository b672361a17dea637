// ScratchToolStep: Play brings the tool in; the card's completion runs the level's hook, sends the
// tool out and completes the step one second of game time later; a step that is off or gone by
// then does nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "game/core/steps/ScratchToolStep.h"
#include "tests/game/core/CoreScene.h"

namespace {

// One log shared by the tool and step probes, so a single comparison checks both which calls came
// and in what order.
std::vector<std::string> calls;

class ProbeTool : public DraggableTool {
public:
    // Neither override calls the base, so the tool only records the request and no slide takes
    // place.
    void Appear() override { calls.push_back("appear"); }
    void Disappear() override { calls.push_back("disappear"); }
};

class ProbeStep : public MorviTransform::ScratchToolStep {
public:
    engine::Ref<MorviTransform::ScratchCardTool> card;
    engine::Ref<ProbeTool> tool;

protected:
    MorviTransform::ScratchCardTool* Card() const override { return card.Get(); }
    DraggableTool* Tool() const override { return tool.Get(); }
    void OnCardComplete() override { calls.push_back("card complete"); }
};

class ScratchToolStepTest : public coretest::CoreScene {
protected:
    void SetUp() override {
        CoreScene::SetUp();
        // The vector outlives each fixture, so entries from an earlier test or case would
        // otherwise remain.
        calls.clear();
        engine::Node* stepNode = scene->CreateRoot("Step");
        stepNode->SetActive(false);  // wired before it wakes, as a template would be
        engine::Node* cardNode = stepNode->CreateChild("Card");
        card = cardNode->AddComponent<MorviTransform::ScratchCardTool>();
        tool = stepNode->CreateChild("Tool")->AddComponent<ProbeTool>();
        step = stepNode->AddComponent<ProbeStep>();
        step->card = card;
        step->tool = tool;
        stepNode->SetActive(true);
        Step();
    }
    // Frames until the step completes; -1 when it did not within `seconds`.
    double SecondsUntilComplete(double seconds) {
        // Measures game time, not frames. For 2 seconds the loop allows 121 frames, and the check
        // after it covers the last one. The -1 on a timeout lies far from any expected delay, so
        // the caller's comparison fails.
        const double from = engine::Time::time();
        for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i) {
            if (step->IsStepCompleted()) return engine::Time::time() - from;
            Step();
        }
        return step->IsStepCompleted() ? engine::Time::time() - from : -1;
    }

    MorviTransform::ScratchCardTool* card = nullptr;
    ProbeTool* tool = nullptr;
    ProbeStep* step = nullptr;
};

TEST_F(ScratchToolStepTest, ToolInThenHookToolOutAndCompletionOneSecondAfterTheCard) {
    step->Play();
    EXPECT_EQ(calls, std::vector<std::string>{"appear"});
    Step(30);
    EXPECT_FALSE(step->IsStepCompleted()) << "only the card ends the step";

    card->OnScratchComplete.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"appear", "card complete", "disappear"}));
    EXPECT_FALSE(step->IsStepCompleted());
    // Completion is seen only between frames, so the measured time may be off by up to one frame,
    // 1/60 s; 1e-6 absorbs rounding.
    EXPECT_NEAR(SecondsUntilComplete(2), MorviTransform::ScratchToolStep::kCompleteDelay, 1.0 / 60 + 1e-6);
}

TEST_F(ScratchToolStepTest, AStepThatIsOffOrGoneDoesNotComplete) {
    struct Case {
        const char* name;
        std::function<void(ProbeStep*)> before;  // before the card completes
        std::function<void(ProbeStep*)> during;  // during the one-second wait
        std::vector<std::string> calls;
    };
    // Play is not called, so "appear" is in neither list. A disabled step does not even run its
    // hook; one destroyed during the wait has already run it and sent the tool out.
    const std::vector<Case> cases = {
        {"disabled before the card completes",
         [](ProbeStep* s) { s->SetEnabled(false); },
         [](ProbeStep*) {},
         {}},
        {"destroyed during the wait",
         [](ProbeStep*) {},
         [](ProbeStep* s) { engine::Destroy(s); },
         {"card complete", "disappear"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Reads as null once the step is destroyed, whereas the raw `step` pointer would dangle in
        // the last check.
        engine::Ref<ProbeStep> alive(step);
        c.before(step);
        card->OnScratchComplete.Raise();
        // Ten frames fall well inside the one-second wait; the 90 after it take the total to 100,
        // about 1.67 s at 60 frames a second, so a completion still pending would have come.
        Step(10);
        c.during(step);
        Step(90);
        EXPECT_EQ(calls, c.calls);
        EXPECT_TRUE(!alive || !alive->IsStepCompleted()) << "the step never completes";
    }
}

}  // namespace
