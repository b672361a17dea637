// The game harness and input scripts: gestures between nodes reach handlers through the input
// queue, time advances as asked, scenes and templates boot by name, scripts replay on time and
// survive bad entries.

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/data/Templates.h"
#include "engine/input/InputScript.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

// Follows the finger while dragged, like the game's drag items.
class Follower : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnDrag(PointerEventData& e) override {
        // The node jumps to the pointer itself and keeps no grab offset, so the place where the
        // finger ends is the place where the node ends.
        Transform().SetPosition(Vector3{e.position.x, e.position.y, 0});
    }
    void OnPointerUp(PointerEventData&) override { ++ups; }
    int downs = 0, ups = 0;
};

TEST(HarnessTest, DragCarriesANodeOntoAnother) {
    support::GameHarness h;
    Node* canvas = h.CreateCanvas();
    Node* tool = canvas->CreateChild("Tool");
    tool->AddComponent<Image>();
    tool->Transform().SetPosition(Vector2{200, 300});
    auto* f = tool->AddComponent<Follower>();
    Node* target = canvas->CreateChild("Target");
    target->Transform().SetPosition(Vector2{800, 1500});
    ASSERT_EQ(h.Get("/Canvas/Tool"), tool);
    EXPECT_EQ(h.Find("/Canvas/Nope"), nullptr);
    // Target has no graphic, so it serves purely as the place where the gesture ends, (800, 1500).
    // Tool does need its Image, or the press would find nothing to hit.
    h.Drag(tool, target, 12);
    EXPECT_EQ(f->downs, 1);
    EXPECT_EQ(f->ups, 1);
    Vector2 c = support::GameHarness::CentreOf(tool);
    EXPECT_NEAR(c.x, 800, 1e-3f);
    EXPECT_NEAR(c.y, 1500, 1e-3f);
}

TEST(HarnessTest, StepsScaledAndRealSeconds) {
    support::GameHarness h(100.0);
    h.CreateScene();
    // A step is 1/60 s, so one second takes 60 steps and the clock goes from the given start of
    // 100 to 101.
    EXPECT_EQ(h.StepSeconds(1.0), 60);
    EXPECT_NEAR(Time::time(), 101.0, 1e-6);
    Time::SetTimeScale(0.5f);
    h.Step();
    // At scale 0.5 a step adds 1/120 s of game time, so 0.5 game seconds take 60 steps. The real
    // seconds below ignore the scale: 0.25 * 60 = 15.
    int n = h.StepSeconds(0.5);
    EXPECT_EQ(n, 60);
    int real = h.StepRealSeconds(0.25);
    EXPECT_EQ(real, 15);
    Time::SetTimeScale(0);
    h.Step();
    // Game time stands still at scale 0, so this wait could never end. The call has to give up
    // with 0 steps and log the reason.
    EXPECT_EQ(h.StepSeconds(1), 0);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "time scale is 0"));
}

TEST(HarnessTest, BootsScenesAndTemplatesByName) {
    support::GameHarness h;
    Templates::Register("test/HarnessButton", R"({"name": "Ok", "rect": {"size": [300, 120]},
        "components": [{"type": "Image"}, {"type": "Button"}]})");
    Templates::RegisterScene("HarnessScene", R"({"name": "HarnessScene", "children": [
        {"name": "Canvas", "components": [{"type": "Canvas"}]}]})");
    ASSERT_TRUE(h.LoadScene("HarnessScene"));
    Node* canvas = h.Get("/Canvas");
    ASSERT_TRUE(canvas);
    Node* ok = h.Instantiate("test/HarnessButton", canvas);
    ASSERT_TRUE(ok);
    int clicks = 0;
    ok->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    h.Tap(ok);
    EXPECT_EQ(clicks, 1);
    // Unknown names are reported through the return value: false for a scene, null for a template.
    EXPECT_FALSE(h.LoadScene("NoSuchScene"));
    EXPECT_EQ(h.Instantiate("test/NoSuchTemplate"), nullptr);
    // Registration goes through static calls and not through h, so the names are dropped here to
    // keep them out of other tests.
    Templates::ClearRegistered();
}

TEST(HarnessTest, ScriptsReplayOnTimeAndSkipBadEntries) {
    support::GameHarness h;
    Node* canvas = h.CreateCanvas();
    Node* b = canvas->CreateChild("B");
    b->AddComponent<Image>();
    b->Transform().SetSizeDelta({300, 300});
    int clicks = 0;
    b->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    std::string error;
    // The down, the up and Escape are good. The other four fail for different reasons: an unknown
    // type, no time, text where x needs a number, an unknown key. B sits at (540, 960), the middle
    // of the screen.
    auto script = InputScript::Parse(R"([
        {"t": 0.5, "type": "down", "x": 540, "y": 960},
        {"frame": 31, "type": "up", "x": 540, "y": 960},
        {"t": 1.0, "type": "key", "key": "Escape"},
        {"t": 1.0, "type": "jump"},
        {"type": "down", "x": 1, "y": 1},
        {"t": 2.0, "type": "down", "x": "left", "y": 1},
        {"t": 2.0, "type": "key", "key": "NoSuchKey"}
    ])",
                                     error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->Entries().size(), 3u);
    // 0.5 s * 60 gives frame 30; the key at 1.0 s gives 60, the last frame.
    EXPECT_EQ(script->Entries()[0].frame, 30);
    EXPECT_EQ(script->LastFrame(), 60);
    EXPECT_EQ(h.Logs().Count(LogLevel::Error), 4u);
    bool backSeen = false;
    for (int f = 1; f <= 61; ++f) {
        // Events are queued for the frame about to run, before Step starts it; queued afterwards
        // they would arrive a frame late.
        script->QueueDue(Time::frameCount() + 1);
        h.Step();
        if (Input::BackKeyDown()) {
            backSeen = true;
            EXPECT_EQ(Time::frameCount(), 60);
        }
        // The press alone is no click; the up at frame 31 completes it.
        if (Time::frameCount() == 30) {
            EXPECT_EQ(clicks, 0);
        }
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(backSeen);
    EXPECT_TRUE(script->Finished());

    EXPECT_FALSE(InputScript::Parse("{not json", error));
    EXPECT_FALSE(error.empty());
    // Well-formed JSON still fails when "events" is not a list.
    EXPECT_FALSE(InputScript::Parse(R"({"events": 3})", error));
    EXPECT_FALSE(InputScript::Load("/nonexistent/script.json", error));
}

}  // namespace
