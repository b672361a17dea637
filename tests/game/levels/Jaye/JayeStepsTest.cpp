// The Jaye level's swipes and tapes: the swipe rule on single drag events, and on the real game
// each tape taking only its own direction, whatever else the finger does first.

#include <gtest/gtest.h>

#include "engine/ui/EventHandlers.h"
#include "game/levels/Jaye/SwipeDetector.h"
#include "tests/e2e/GameBoot.h"

using MorviTransform::Jaye::SwipeDetector;

namespace {

// The limit is strict: a delta of 10 raises nothing and 11 raises one swipe. On a tie the vertical
// axis wins, so (12, 12) reads as Up.
TEST(JayeSwipeDetector, TheDominantAxisDecidesAndSmallMovesAreIgnored) {
    struct Case {
        engine::Vector2 delta;
        bool swipe;
        // Compared only when `swipe` is true; the Up in the other rows is a filler.
        MoveDirection direction;
    };
    // Screen y grows upwards; more than 10 along the dominant axis counts.
    const std::vector<Case> cases = {
        {{11, 0}, true, MoveDirection::Right}, {{10, 0}, false, MoveDirection::Up},
        {{3, -11}, true, MoveDirection::Down}, {{-11, 5}, true, MoveDirection::Left},
        {{0, 11}, true, MoveDirection::Up},    {{0, -10}, false, MoveDirection::Up},
        {{-10, 0}, false, MoveDirection::Up},  {{12, 12}, true, MoveDirection::Up},
        {{9, -30}, true, MoveDirection::Down}, {{0, 0}, false, MoveDirection::Up},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.delta.x << ", " << c.delta.y << ")");
        SwipeDetector detector;
        std::vector<MoveDirection> raised;
        detector.OnSwipe.Add([&](MoveDirection d) { raised.push_back(d); });
        engine::PointerEventData e;
        e.delta = c.delta;
        detector.OnDrag(e);
        // Fatal on a mismatch, so `raised[0]` below is read only when an element exists.
        ASSERT_EQ(raised.size(), c.swipe ? 1u : 0u);
        if (c.swipe) EXPECT_EQ(raised[0], c.direction);
    }
}

// Each event is judged by its own delta, neither summed nor limited to one swipe per drag: 20 and
// 30 each raise Up, while the 5 between them raises nothing.
TEST(JayeSwipeDetector, OneLongDragSwipesAtEveryFastEvent) {
    SwipeDetector detector;
    std::vector<MoveDirection> raised;
    detector.OnSwipe.Add([&](MoveDirection d) { raised.push_back(d); });
    engine::PointerEventData e;
    for (engine::Vector2 d : {engine::Vector2{0, 20}, engine::Vector2{0, 5}, engine::Vector2{0, 30}}) {
        e.delta = d;
        detector.OnDrag(e);
    }
    EXPECT_EQ(raised, (std::vector<MoveDirection>{MoveDirection::Up, MoveDirection::Up}));
}

class JayeTapes : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Jaye"); }

    // Plays the run up to (not including) the step whose swipe direction is `direction` on `area`.
    void PlayToSwipe(const std::string& run, const std::string& area, engine::Vector2 direction) {
        const autoplay::WalkRun& r = *walkthrough.FindRun(run);
        std::size_t i = 0;
        // The direction must equal the walkthrough's exactly; if no step matches, `i` ends at the
        // run's length and the assertion stops before anything is played.
        while (i < r.steps.size() && !(r.steps[i].kind == autoplay::WalkStep::Kind::Swipe &&
                                       r.steps[i].path == area && r.steps[i].direction == direction))
            ++i;
        ASSERT_LT(i, r.steps.size());
        // `i` is a count here: steps 0 to i - 1 are played, which leaves the swipe itself to the
        // test.
        PlayPrefix(run, i);
        harness->StepUntil([&] { return Level(area)->ActiveInHierarchy(); }, 120);
    }
    // Ten moves cover ten times `step`, so each drag event carries about `step`. With {0, 8} the
    // finger travels 80 in all, yet no single event passes the limit of 10.
    void Swipe(const std::string& area, engine::Vector2 step) {
        const engine::Vector2 c = support::GameHarness::CentreOf(Level(area));
        harness->Drag(c, c + step * 10.0f, 10);
        harness->Step(2);
    }
};

TEST_F(JayeTapes, EachTapeTakesOnlyItsOwnDirection) {
    struct Case {
        const char* area;
        engine::Vector2 accepted;
        // In order: the opposite direction, sideways, and the right direction but too slow.
        engine::Vector2 wrong[3];  // per drag event
        engine::Vector2 right;
        const char* played;
    };
    const std::vector<Case> cases = {
        {"~/Character/Skeleton/SwipeAreas/LeftTape", {0, 1}, {{0, -20}, {20, 0}, {0, 8}}, {0, 20}, "bandage"},
        {"~/Character/Skeleton/SwipeAreas/RightTape",
         {0, -1},
         {{0, 20}, {-20, 0}, {0, -8}},
         {0, -20},
         "bandage2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        // The first case uses the fixture's own boot; a later one needs a fresh game because its
        // run is played from the start. The address comparison works because `c` refers into
        // `cases`.
        if (&c != &cases.front()) Reboot();
        PlayToSwipe("accept", c.area, c.accepted);
        // All three go to the same waiting tape without a reboot, so the accepted swipe below also
        // shows that earlier wrong ones don't block it.
        for (engine::Vector2 w : c.wrong) Swipe(c.area, w);
        EXPECT_TRUE(Level(c.area)->ActiveSelf()) << "the tape still waits";
        EXPECT_NE(CurrentAnimation(), c.played);
        Swipe(c.area, c.right);
        EXPECT_FALSE(Level(c.area)->ActiveSelf());
        EXPECT_EQ(CurrentAnimation(), c.played);
        // The message is evaluated only on failure, so `front()` is never called on an empty list.
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

}  // namespace
