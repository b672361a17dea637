// Wire cables: the points of a quadratic and a cubic cable against hand-computed values, the
// recomputation rhythm, stopping, plug following, and a cable with no segments.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/data/Templates.h"
#include "engine/fx/UILineRenderer.h"
#include "game/core/lines/CubicLineHandler.h"
#include "game/core/lines/QuadraticLineHandler.h"
#include "tests/game/core/CoreScene.h"
#include "tests/game/core/FieldSetter.h"

using engine::Vector2;
using MorviTransform::Robot::UILine::LineHandler;

namespace {

// A cable template: socket at `start`, plug at `plug`, both anchored at the lower-left corner like
// the line renderer, and the handler on the root with extra fields.
std::string CableTemplate(const std::string& type, Vector2 start, Vector2 plug, const std::string& extra) {
    // std::to_string writes a float with six decimals, so 100 becomes 100.000000, which is still a
    // valid JSON number. With the pivot in the middle, the given point is the centre of the 10 x
    // 10 rect.
    auto rect = [](Vector2 p) {
        return "\"rect\": { \"anchorMin\": [0, 0], \"anchorMax\": [0, 0], \"pivot\": [0.5, 0.5], \"pos\": [" +
               std::to_string(p.x) + ", " + std::to_string(p.y) + "], \"size\": [10, 10] }";
    };
    // The extra text is pasted straight after the last handler field, so it must be empty or begin
    // with a comma, as in , "segmentCount": 0. Head is not referenced by the handler's fields; it
    // is a spare node that serves as a target for the plug.
    return R"({ "name": "Cable", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "pos": [0, 0], "size": [1080, 1920] },
  "components": [ { "type": ")" +
           type +
           R"(", "lineRenderer": "@/Line", "tfStartPosition": "@/Socket", "tfPlugPosition": "@/Plug")" +
           extra + R"( } ],
  "children": [
    { "name": "Socket", )" +
           rect(start) + R"( },
    { "name": "Plug", )" +
           rect(plug) + R"( },
    { "name": "Line", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "pos": [0, 0], "size": [1080, 1920] },
      "components": [ { "type": "UILineRenderer" } ] },
    { "name": "Head", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5], "pos": [900, 900], "size": [10, 10] } } ] })";
}

// Builds a cable from template text and keeps its root and line renderer for the checks.
// ExpectPoint reads the renderer of the latest successful Build, so a test has to build a cable
// first.
class LineHandlerTest : public coretest::CoreScene {
protected:
    // The counter gives each build in a test its own template name, so a later case cannot pick up
    // the text of an earlier one. If instantiation fails the result is null and the cable and line
    // members keep their old values, which is why callers assert on the result before going on.
    // The handler is fetched by its base type, so the same helper serves quadratic and cubic
    // cables.
    LineHandler* Build(const std::string& type, Vector2 start, Vector2 plug, const std::string& extra = "") {
        const std::string name = "core-test-cable-" + std::to_string(++_count);
        engine::Templates::Register(name, CableTemplate(type, start, plug, extra), name);
        engine::Node* root = engine::Templates::Instantiate(name, canvasNode);
        if (!root) return nullptr;
        cable = root;
        line = root->Find("Line")->GetComponent<engine::UILineRenderer>();
        return root->GetComponent<LineHandler>();
    }
    void ExpectPoint(int i, Vector2 expected) {
        Vector2 p = line->Point(i);
        EXPECT_NEAR(p.x, expected.x, 1e-3) << "point " << i;
        EXPECT_NEAR(p.y, expected.y, 1e-3) << "point " << i;
    }
    engine::Node* cable = nullptr;
    engine::UILineRenderer* line = nullptr;
    int _count = 0;
};

TEST_F(LineHandlerTest, QuadraticCablePoints) {
    struct Case {
        const char* what;
        std::string extra;
        // With 21 points t is i / 20, so point 5 has t = 0.25 and point 10 has t = 0.5. For the
        // defaults, point 5 is x = 0.375 * 50 + 0.0625 * 100 = 25 and y = 0.375 * -2 = -0.75.
        Vector2 point5, point10;
    };
    // S (0, 0), P (100, 0). Defaults: M = (50, -2); point(t) = u^2 S + 2ut M + t^2 P.
    const Case cases[] = {
        {"defaults", "", {25, -0.75f}, {50, -1}},
        // clamp01(1.5) = 1: M = P lowered by 2 = (100, -2).
        {"middle control clamped", R"(, "_middleControl": 1.5)", {0.375f * 100 + 6.25f, -0.75f}, {75, -1}},
        // M = (50, 0) + (0, 40) - (0, 10) = (50, 30).
        {"offset and gravity",
         R"(, "_middleOffset": [0, 40, 0], "_gravityEffect": 10)",
         {25, 11.25f},
         {50, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineHandler* handler =
            Build("MorviTransform.Robot.UILine.QuadraticLineHandler", {0, 0}, {100, 0}, c.extra);
        ASSERT_NE(handler, nullptr);
        Step();
        ASSERT_EQ(line->PointCount(), 21);
        // The points are checked with no frame in between, so they must be in place when
        // StartCalculating returns.
        handler->StartCalculating();
        ExpectPoint(0, {0, 0});
        ExpectPoint(5, c.point5);
        ExpectPoint(10, c.point10);
        ExpectPoint(20, {100, 0});
        engine::Destroy(cable);
        Step();
    }
}

TEST_F(LineHandlerTest, CubicCablePoints) {
    // S (100, 200), P (400, 290): C1 = S + 0.33 (P - S) = (199, 229.7), C2 = S + 0.66 (P - S) =
    // (298, 259.4). t = 0.25: weights 0.421875, 0.421875, 0.140625, 0.015625; t = 0.5: 0.125,
    // 0.375, 0.375, 0.125.
    LineHandler* handler = Build("MorviTransform.Robot.UILine.CubicLineHandler", {100, 200}, {400, 290});
    ASSERT_NE(handler, nullptr);
    Step();
    handler->StartCalculating();
    ExpectPoint(0, {100, 200});
    // The x is the sum of the weighted S, C1, C2 and P: 42.1875 + 83.953125 + 41.90625 + 6.25 =
    // 174.296875. It falls just short of the even quarter, 175, because the controls sit at 0.33
    // and 0.66 rather than at exact thirds.
    ExpectPoint(5, {174.296875f, 222.2890625f});
    ExpectPoint(10, {248.875f, 244.6625f});
    ExpectPoint(20, {400, 290});
}

TEST_F(LineHandlerTest, RecomputedEveryDelayFramesUntilStopped) {
    LineHandler* handler = Build("MorviTransform.Robot.UILine.QuadraticLineHandler", {0, 0}, {100, 0});
    ASSERT_NE(handler, nullptr);
    Step();
    handler->StartCalculating();
    engine::RectTransform& plug = cable->Find("Plug")->Transform();
    plug.SetAnchoredPosition({200, 0});
    Step();
    ExpectPoint(20, {100, 0});  // the loop waits two frames
    Step();
    ExpectPoint(20, {200, 0});

    handler->StopCalculating();
    plug.SetAnchoredPosition({300, 0});
    // Six frames are three times the default delay, so a loop that was still running would have
    // picked up the plug at x 300.
    Step(6);
    ExpectPoint(20, {200, 0});  // the cable keeps its last shape
}

// A delay below one frame (a template's 0 or a negative number) recomputes every frame, never
// twice in a frame nor in a loop that never yields.
TEST_F(LineHandlerTest, DelayFramesBelowOneMeanEveryFrame) {
    struct Case {
        int delayFrame;
        int framesToShow;  // frames until a moved plug shows in the cable
    };
    const Case cases[] = {{-5, 1}, {0, 1}, {1, 1}, {3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delayFrame);
        LineHandler* handler = Build("MorviTransform.Robot.UILine.QuadraticLineHandler", {0, 0}, {100, 0},
                                     ", \"delayFrame\": " + std::to_string(c.delayFrame));
        ASSERT_NE(handler, nullptr);
        Step();
        handler->StartCalculating();
        engine::RectTransform& plug = cable->Find("Plug")->Transform();
        // Moving the plug twice shows that the rhythm repeats and does not only hold for the first
        // wait. With a delay of 3, the end point stays at 100 for two frames and becomes 200 on
        // the third, then stays at 200 for two more and becomes 260.
        for (float x : {200.0f, 260.0f}) {
            const Vector2 before = line->Point(20);
            plug.SetAnchoredPosition({x, 0});
            // This loop covers the frames in which the old end point must still show. When
            // framesToShow is 1 it does not run, and the single step after it must already bring
            // the new position.
            for (int f = 1; f < c.framesToShow; ++f) {
                Step();
                ExpectPoint(20, before);
            }
            Step();
            ExpectPoint(20, {x, 0});
        }
        handler->StopCalculating();
        engine::Destroy(cable);
        Step();
    }
}

TEST_F(LineHandlerTest, PlugFollowsTheTargetUntilStopUpdate) {
    LineHandler* handler = Build("MorviTransform.Robot.UILine.QuadraticLineHandler", {0, 0}, {100, 0});
    ASSERT_NE(handler, nullptr);
    Step();
    engine::RectTransform& head = cable->Find("Head")->Transform();
    handler->UpdatePlugPosition(&head);
    Step();
    // World positions are compared because the following is between two nodes that need not share
    // anchors or a parent.
    EXPECT_EQ(handler->TfPlugPosition()->position().x, head.position().x);
    head.SetPosition(engine::Vector3(500, 600, 0));
    Step();
    EXPECT_EQ(handler->TfPlugPosition()->position().y, 600);
    handler->StopUpdate();
    // A frame passes before the head moves again, so the check does not depend on StopUpdate
    // taking effect within the same frame.
    Step();
    head.SetPosition(engine::Vector3(700, 800, 0));
    Step(2);
    EXPECT_EQ(handler->TfPlugPosition()->position().y, 600);
    // This copies the position once, within the call and without a step, and works although the
    // following has been stopped.
    handler->SetPlugPosition(&head);
    EXPECT_EQ(handler->TfPlugPosition()->position().y, 800);
}

TEST_F(LineHandlerTest, ACableWithoutSegmentsIsReportedAndDrawsNothing) {
    const std::string text = CableTemplate("MorviTransform.Robot.UILine.QuadraticLineHandler", {0, 0},
                                           {100, 0}, R"(, "segmentCount": 0)");
    engine::Templates::Register("core-test-cable-bad", text, "cable-bad.json");
    const engine::Template* tpl = engine::Templates::Find("core-test-cable-bad");
    ASSERT_NE(tpl, nullptr);
    // Exactly one fault is expected, so the zero count is reported once and the rest of the
    // template text raises nothing. The template is only registered and looked up here, never
    // instantiated.
    ASSERT_EQ(tpl->Faults().size(), 1u);
    EXPECT_NE(tpl->Faults()[0].ToString().find("segmentCount: bad value"), std::string::npos)
        << tpl->Faults()[0].ToString();

    // Set up in code instead: no division by zero, one error log, no points.
    engine::LogCapture logs;
    engine::Node* root = MakeRect("Cable", {0, 0}, {1080, 1920});
    auto* renderer = MakeRect(root, "Line", {0, 0}, {1080, 1920})->AddComponent<engine::UILineRenderer>();
    engine::Node* socket = MakeRect(root, "Socket", {0, 0}, {10, 10});
    engine::Node* plug = MakeRect(root, "Plug", {100, 0}, {10, 10});
    auto* handler = root->AddComponent<MorviTransform::Robot::UILine::QuadraticLineHandler>();
    // Writing the field directly gets a zero count into a live handler. The results are asserted
    // because a write that did not happen would leave the default count, and the cable would then
    // draw its usual points.
    ASSERT_TRUE(coretest::SetField(*handler, "segmentCount", coretest::FieldValue(0)));
    ASSERT_TRUE(coretest::SetField(*handler, "lineRenderer", renderer));
    ASSERT_TRUE(coretest::SetField(*handler, "tfStartPosition", &socket->Transform()));
    ASSERT_TRUE(coretest::SetField(*handler, "tfPlugPosition", &plug->Transform()));
    Step();
    handler->StartCalculating();
    Step(6);
    EXPECT_EQ(renderer->PointCount(), 0);
    EXPECT_TRUE(handler->ComputePoints().empty());
    // The count is read after StartCalculating, six frames and a direct ComputePoints call, so it
    // shows that the error is logged once and not again on each attempt.
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u)
        << ::testing::PrintToString(logs.Texts(engine::LogLevel::Error));
}

}  // namespace
