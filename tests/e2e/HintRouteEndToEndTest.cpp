// Rubs played as a player who copies the hint: the player watches the tutorial hand, then carries
// the tool along the hand's route, forth and back, and the step must complete (the walkthrough's
// next step times out otherwise). A card that only a scribble over its whole rectangle finishes,
// while the hint draws a line, fails here. Each case plays the level's first run with that one rub
// following its hint and every other rub sweeping as usual.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/GameBoot.h"

namespace {

class HintRouteEndToEnd : public e2e::GameBootTest {};

TEST_F(HintRouteEndToEnd, RubsFinishAlongTheirHintsRoute) {
    struct Case {
        const char* level;
        const char* rubbed;  // the rubbed node, as the walkthrough names it
    };
    const Case cases[] = {
        {"Jumboo", "~/Monster/MouthLine"},  // the pencil traces the dashed guide
        {"Grimace", "~/Monster/Hair1"},
        {"Grimace", "~/Monster/Hair2"},
        {"Grimace", "~/Monster/LeftBrowInk"},  // its hand eases out of the start
        {"Grimace", "~/Monster/RightBrowInk"},
        {"Mint", "~/Character/Skeleton/Fire"},
        {"Napnap", "~/Monster/TeethNormal"},
        {"Sheep", "~/Monster/LeftEye"},
        {"Sheep", "~/Monster/RightEye"},
        {"Sun", "~/Character/Skeleton/CharBody"},
        {"Sun", "~/Character/Skeleton/Foam"},
        {"Tumatu", "~/Monster/MessyTop"},
        {"UFO", "~/Character/Skeleton/Seam"},
        // The hand's path zig-zags over the whole card.
        {"Mint", "~/Character/Skeleton/Mouth"},
        {"Mix1", "~/Character/Skeleton/Cream"},
        {"Red", "~/Character/Skeleton/Mud"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.rubbed);
        Reboot();
        autoplay::Walkthrough walkthrough = LoadWalkthrough(c.level);
        ASSERT_FALSE(walkthrough.runs.empty());
        bool rubbed = false;
        for (const auto& s : walkthrough.runs.front().steps)
            rubbed |= s.kind == autoplay::WalkStep::Kind::Rub && s.path == c.rubbed;
        ASSERT_TRUE(rubbed) << "the first run no longer rubs " << c.rubbed;
        autoplay::WalkthroughPlayer player(walkthrough, walkthrough.runs.front());
        player.SetRubsFollowHint(true, {c.rubbed});
        EXPECT_EQ(player.Play(), autoplay::WalkthroughPlayer::Status::Passed) << player.error();
        EXPECT_TRUE(player.rubsWithoutHint().empty())
            << "no hand to follow: " << ::testing::PrintToString(player.rubsWithoutHint());
    }
}

}  // namespace
