// Rubs played as a player who copies the hint. The player watches the tutorial hand and copies
// what it shows: a hand that moves over the card is a stroke, carried forth and back; a hand that
// glides from off the card onto it shows where to take the tool, so the player copies the glide
// and then rubs what the step shows there (its blinking picture, else the card). A step with no
// hand shows only its blinking picture, or nothing, and that is what the player rubs. Each case
// plays the level's first run with that one rub following its hint and every other rub sweeping
// as usual; the step must complete (the walkthrough's next step times out otherwise). A card that
// only a scribble over its whole rectangle finishes while the hand draws a line, or a hand that
// points somewhere else, fails here.

#include <gtest/gtest.h>

#include <iostream>

#include <string>

#include "tests/e2e/GameBoot.h"

namespace {

class HintRouteEndToEnd : public e2e::GameBootTest {};

enum class Hint { Stroke, Glide, NoHand };

TEST_F(HintRouteEndToEnd, RubsFinishAlongTheirHintsRoute) {
    struct Case {
        const char* level;
        const char* rubbed;  // the rubbed node, as the walkthrough names it
        Hint hint;           // what the step's hint shows
        // Still open: the rub does not finish along its hint yet (the reason beside the row). The
        // row stays so the case is not forgotten; it is reported and not played.
        const char* open = nullptr;
    };
    const Case cases[] = {
        // The hand strokes over the card.
        {"Jumboo", "~/Monster/Dirt", Hint::Stroke},       // the towel swipes along the smear
        {"Jumboo", "~/Monster/MouthLine", Hint::Stroke},  // the pencil traces the dashed guide
        {"Mint", "~/Character/Skeleton/Mouth", Hint::Stroke},
        {"Mix1", "~/Character/Skeleton/Cream", Hint::Stroke},
        {"Red", "~/Character/Skeleton/Mud", Hint::Stroke},
        {"Sun", "~/Character/Skeleton/Foam", Hint::Stroke},
        {"Tumatu", "~/Monster/MessyTop", Hint::Stroke},
        {"UFO", "~/Character/Skeleton/Seam", Hint::Stroke},
        // The hand glides from the tool onto the card.
        {"Amady", "~/Monster/Soils", Hint::Glide},
        {"Amady", "~/Monster/YellowShirt/Card", Hint::Glide},
        {"Grimace", "~/Monster/Hair1", Hint::Glide},
        {"Grimace", "~/Monster/Hair2", Hint::Glide},
        {"Grimace", "~/Monster/LeftBrowInk", Hint::Glide},  // its hand eases out of the start
        {"Grimace", "~/Monster/RightBrowInk", Hint::Glide},
        {"Hugiee", "~/Monster/Lips", Hint::Glide},
        {"Mint", "~/Character/Skeleton/Fire", Hint::Glide},
        {"Mix1", "~/Character/Skeleton/HairZone", Hint::Glide},
        {"MonsterSB", "~/Monster/Toilet/Tank", Hint::Glide},
        {"Napnap", "~/Monster/Sweater", Hint::Glide},
        {"Napnap", "~/Monster/TeethNormal", Hint::Glide},
        {"Orange", "~/Character/Skeleton/Stains/Blood1", Hint::Glide},
        {"Red", "~/Character/Skeleton/Rope", Hint::Glide},
        {"Sheep", "~/Monster/LeftEye", Hint::Glide},
        {"Sheep", "~/Monster/RightEye", Hint::Glide},
        {"Sun", "~/Character/Skeleton/CharBody", Hint::Glide},
        {"UFO", "~/Character/Skeleton/Blood", Hint::Glide},
        {"UFO", "~/Character/Skeleton/LeftBrow/Card", Hint::Glide},
        {"UFO", "~/Character/Skeleton/RightBrow/Card", Hint::Glide},
        // No hand: a blinking picture, or the card alone.
        {"Jaye", "~/Character/Skeleton/Blood", Hint::NoHand},
        {"Jaye", "~/Character/Skeleton/Tears", Hint::NoHand},
        {"Orange", "~/Character/Skeleton/Stains/Blood2", Hint::NoHand},
        {"Tree", "~/Ground/MagicCircle", Hint::NoHand},
    };
    for (const Case& c : cases) {
        if (c.open) {
            std::cout << "[ OPEN     ] " << c.level << " " << c.rubbed << ": " << c.open << std::endl;
            continue;
        }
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
        EXPECT_EQ(player.rubsWithoutHint().empty(), c.hint != Hint::NoHand)
            << "rubs without a hand: " << ::testing::PrintToString(player.rubsWithoutHint());
        EXPECT_EQ(player.rubsAfterGlide().empty(), c.hint != Hint::Glide)
            << "rubs after a glide: " << ::testing::PrintToString(player.rubsAfterGlide());
    }
}

}  // namespace
