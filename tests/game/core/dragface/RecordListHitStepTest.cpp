// The record-list hit step on a small scene of its own: records are hit strictly in list order
// (a later record's target does nothing), the tool is taken to the record's start and hidden for
// the action, the action's completion (and no other animation's) moves it to the record's end,
// from where it glides home, and the last record completes the step with the tool hidden.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/core/dragface/RecordListHitStep.h"
#include "tests/game/core/CoreScene.h"

using engine::InputQueue;
using engine::Vector2;
using engine::Vector3;

namespace {

// One record as scene nodes, which FirstRecord turns into the step's HitRecord of transforms. The
// pointers own nothing, so erasing a record leaves its nodes in the scene.
struct ProbeRecord {
    engine::Node* start;
    engine::Node* end;
    std::string action;
    std::string idle;
    engine::Node* target;
    engine::Node* circle;
};

class HitProbe : public MorviTransform::RecordListHitStep {
    ENGINE_COMPONENT(HitProbe, "CoreTest.RecordListHitProbe")
public:
    void Play() override {
        EnterTool(tool, [this] { SetupHand(); });
        BeginRecords();
    }
    // The fixture calls this before Play, so the tool's callbacks are set before the tool is
    // brought in.
    void StartStep() override {
        RecordListHitStep::StartStep();
        SubscribeTool();
    }
    int RecordsLeft() const override { return static_cast<int>(records.size()); }

    RyxDrag::DragByInterface* tool = nullptr;
    // The front is the record being worked on. Popping it shifts the rest down, so records[0] then
    // means the next one.
    std::vector<ProbeRecord> records;
    std::vector<std::string> events;
    // Copied into every HitRecord; empty asks for no turn.
    std::optional<float> angle;
    void SetEndTime(float t) { _endMoveTime = t; }
    void SetRestAngle(float a) { _restAngle = a; }

protected:
    // Builds the record anew on each call, so an angle a test sets after SetUp still counts.
    // front() needs a list that is not empty.
    MorviTransform::HitRecord FirstRecord() override {
        const ProbeRecord& p = records.front();
        MorviTransform::HitRecord r;
        r.start = &p.start->Transform();
        r.end = &p.end->Transform();
        r.action = p.action;
        r.idle = p.idle;
        r.target = &p.target->Transform();
        r.angle = angle;
        r.circle = p.circle;
        return r;
    }
    void PopFirstRecord() override { records.erase(records.begin()); }
    RyxDrag::DragByInterface* Tool() override { return tool; }
    engine::RectTransform* ToolDetect() override { return tool ? &tool->Transform() : nullptr; }
    // The lambdas hold a bare pointer to this probe, so it must live as long as the tool can still
    // call them.
    void SubscribeTool() override {
        tool->SetCallbackWithAction([this] { HideHand(); }, [this] { OnRecordDrag(); },
                                    [this] { OnRecordEnd(); });
    }
    // Kept by name, so a test can check both which events came and how often.
    void OnRecordEvent(engine::TrackEntry, const engine::EventData& e) override { events.push_back(e.name); }
};

class RecordListHitStepTest : public coretest::CoreScene {
protected:
    void SetUp() override {
        CoreScene::SetUp();
        engine::Input::SetMultiTouchEnabled(false);
        using coretest::Animation;
        // Each cut has the idle animation of the same number. Only cut1 carries an event, halfway
        // through, and "other" lasts just 0.2 s so that it can finish while a cut is still
        // running.
        coretest::AddTestSkeleton("core-test-hits",
                                  {Animation("cut1", 1.0f, false, {{"sound", 0.5f}}),
                                   Animation("after1", 1.0f, true), Animation("cut2", 1.0f, false),
                                   Animation("after2", 1.0f, true), Animation("other", 0.2f, false)});
        view = MakeRect("Character", {540, 1400}, {200, 200}, {0.5f, 0.5f})
                   ->AddComponent<engine::SkeletonView>();
        view->SetSkeletonDataName("core-test-hits");
        engine::Node* toolNode = MakeRect("Tool", kRest, {100, 100}, {0.5f, 0.5f});
        toolNode->AddComponent<engine::Image>();
        toolNode->SetActive(false);
        step = canvasNode->CreateChild("Step")->AddComponent<HitProbe>();
        step->tool = toolNode->AddComponent<RyxDrag::DragByInterface>();
        // Record 1 runs from (200, 300) to (200, 500), record 2 from (400, 300) to (400, 500).
        // These points lie far from the targets and the rest place, so the tool's position alone
        // shows which stage it has reached.
        for (int i = 1; i <= 2; ++i) {
            const std::string n = std::to_string(i);
            engine::Node* circle = MakeRect("Ring" + n, {0, 0}, {10, 10});
            // Hidden here, so a ring found active was switched on by the step.
            circle->SetActive(false);
            step->records.push_back(
                {MakeRect("Start" + n, {200.0f * i, 300}, {10, 10}, {0.5f, 0.5f}),
                 MakeRect("End" + n, {200.0f * i, 500}, {10, 10}, {0.5f, 0.5f}), "cut" + n, "after" + n,
                 MakeRect("Target" + n, kTarget[i - 1], {100, 100}, {0.5f, 0.5f}), circle});
        }
        step->Init(0, nullptr, nullptr, nullptr, view);
        Step();
        step->StartStep();
        step->Play();
        // Leaves the tool half a second to come in before a test presses on it.
        Advance(0.5);
        Step();
    }
    // The event is queued before the frame runs, so each press, move or release is handled in a
    // frame of its own.
    void Down(Vector2 p) { InputQueue::PointerDown(0, p), Step(); }
    void MoveTo(Vector2 p) { InputQueue::PointerMove(0, p), Step(); }
    void Up(Vector2 p) { InputQueue::PointerUp(0, p), Step(); }
    // Carries the tool from its rest place to `to` (pointer still held).
    void Carry(Vector2 to) {
        Down(kRest);
        // Six equal moves, the last landing on the target itself. Toward (300, 1100) from (800,
        // 900) each one adds about (-83.3, 33.3).
        for (int i = 1; i <= 6; ++i) MoveTo(kRest + (to - kRest) * (static_cast<float>(i) / 6.0f));
        Step(2);
    }
    std::string Current() const {
        // Looks at track 0 only, so "other", played on track 1, never shows up here. With nothing
        // playing the name is empty.
        engine::TrackEntry e = view->AnimationState().GetCurrent(0);
        return e ? e->AnimationName() : std::string();
    }
    template <class F>
    bool StepUntil(F done, int frames) {
        // The condition is tested before each frame, so stepping stops in the very frame that
        // meets it and the caller can check that moment. The frame count only caps a wait that
        // would not end.
        for (int i = 0; i < frames && !done(); ++i) Step();
        return done();
    }
    Vector3 ToolPos() const { return step->tool->Transform().position(); }

    static constexpr Vector2 kRest{800, 900};
    static constexpr Vector2 kTarget[2] = {{300, 1100}, {800, 1300}};
    HitProbe* step = nullptr;
    engine::SkeletonView* view = nullptr;
};

TEST_F(RecordListHitStepTest, OnlyTheFirstRecordCountsAndEachActionRunsFromStartToEnd) {
    EXPECT_TRUE(step->records[0].circle->ActiveSelf()) << "the first record is marked";
    EXPECT_FALSE(step->records[1].circle->ActiveSelf());

    // Over the second record first: nothing happens, the tool goes home on release.
    Carry(kTarget[1]);
    EXPECT_EQ(step->RecordsLeft(), 2);
    EXPECT_FALSE(step->IsActing());
    Up(kTarget[1]);
    Advance(0.3);
    EXPECT_NEAR(ToolPos().x, kRest.x, 0.5f);

    // Over the first: snapped to its start, hidden, the action plays.
    Carry(kTarget[0]);
    EXPECT_TRUE(step->IsActing());
    EXPECT_FALSE(step->records[0].circle->ActiveSelf());
    Up(kTarget[0]);  // the release after the snap reaches nothing
    Advance(0.25);
    // Still at the start point although the pointer was let go at (300, 1100): the release did not
    // send the tool home.
    EXPECT_NEAR(ToolPos().x, 200, 0.5f);
    EXPECT_NEAR(ToolPos().y, 300, 0.5f);
    EXPECT_FALSE(step->tool->GetNode().ActiveSelf());
    EXPECT_EQ(Current(), "cut1");

    // Another animation completing in between is not the action's completion.
    view->AnimationState().SetAnimation(1, "other", false);
    // By now "other" has run its 0.2 s, while cut1, some 0.55 s in plus the last frames of the
    // carry, is still short of its 1 s.
    Advance(0.3);
    EXPECT_EQ(step->RecordsLeft(), 2);

    // cut1 (1 s) completes; the tool moves to the end in 0.2 s, then the record is done.
    ASSERT_TRUE(StepUntil([&] { return step->RecordsLeft() == 1; }, 120));
    // A single entry: the event at 0.5 s was passed on once.
    EXPECT_EQ(step->events, (std::vector<std::string>{"sound"}));
    EXPECT_EQ(Current(), "after1");
    EXPECT_TRUE(step->tool->GetNode().ActiveSelf());
    // The first record has been erased, so this is the second record's ring, the one that was off
    // at the beginning.
    EXPECT_TRUE(step->records[0].circle->ActiveSelf()) << "the next record is marked";
    EXPECT_NEAR(ToolPos().x, 200, 1.0f) << "the glide home starts from the end point";
    EXPECT_NEAR(ToolPos().y, 500, 1.0f);
    Advance(0.3);
    EXPECT_NEAR(ToolPos().x, kRest.x, 0.5f);
    EXPECT_NEAR(ToolPos().y, kRest.y, 0.5f);
    EXPECT_TRUE(step->tool->CanDrag());

    // The last record completes the step; the tool stays hidden.
    Carry(kTarget[1]);
    Up(kTarget[1]);
    // Enough for cut2's 1 s and the 0.2 s move to the end.
    Advance(1.5);
    EXPECT_EQ(step->RecordsLeft(), 0);
    EXPECT_TRUE(step->IsStepCompleted());
    EXPECT_EQ(Current(), "after2");
    EXPECT_FALSE(step->tool->GetNode().ActiveSelf());
}

TEST_F(RecordListHitStepTest, AnInstantEndAndTheTurnBack) {
    struct Case {
        const char* what;
        float endTime;
        std::optional<float> angle;
        // Empty leaves the step's own rest angle as it is.
        std::optional<float> rest;
    };
    for (const Case& c : {Case{"at once, no turn", 0.0f, std::nullopt, std::nullopt},
                          Case{"turned for the action, back to 23", 0.2f, 40.0f, 23.0f}}) {
        SCOPED_TRACE(c.what);
        // SetUp has already run once for this test, so that scene goes first and each case begins
        // with both records. The last case's scene is left to the closing TearDown.
        TearDown();
        SetUp();
        step->SetEndTime(c.endTime);
        step->angle = c.angle;
        if (c.rest) step->SetRestAngle(*c.rest);
        Carry(kTarget[0]);
        Up(kTarget[0]);
        Advance(0.25);
        // Checked while the action runs: 0 in the first case, 40 in the second.
        EXPECT_NEAR(step->tool->Transform().localEulerAngles().z, c.angle.value_or(0), 0.5f);
        // The same cap serves both cases, since cut1's 1 s plus an end move of 0 or 0.2 s fits
        // well within 120 frames.
        ASSERT_TRUE(StepUntil([&] { return step->RecordsLeft() == 1; }, 120));
        Advance(0.25);
        // After the glide home the second case is back at 23. The first was never turned and still
        // expects 0.
        EXPECT_NEAR(step->tool->Transform().localEulerAngles().z, c.rest.value_or(c.angle.value_or(0)), 0.5f);
        EXPECT_NEAR(ToolPos().x, kRest.x, 0.5f);
    }
}

}  // namespace
