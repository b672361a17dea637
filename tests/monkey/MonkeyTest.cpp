// The seeded monkey over every level with content (see Monkey.h), then every level's first
// walkthrough run on the same data. MAKEOVER_MONKEY_SEED and MAKEOVER_MONKEY_EVENTS choose the
// run (scripts/soak runs long ones); the defaults are the short run CI plays under the sanitizers.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "game/autoplay/Autoplay.h"
#include "tests/monkey/Monkey.h"
#include "tests/support/GameHarness.h"

namespace {

long EnvNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

TEST(Monkey, SeededEventsOverEveryLevelThenEveryLevelStillFinishes) {
    const auto seed = static_cast<std::uint32_t>(EnvNumber("MAKEOVER_MONKEY_SEED", 1));
    const int events = static_cast<int>(EnvNumber("MAKEOVER_MONKEY_EVENTS", 400));
    support::GameHarness h;
    ASSERT_TRUE(support::GameHarness::BootToLobby()) << "the lobby did not show";

    monkey::Monkey m(h, seed);
    const bool ok = m.Run(events);
    const monkey::Reached& r = m.reached();
    // One line for scripts/soak (and for whoever reads the log).
    std::printf("monkey seed %u events %d: %s; reached %d events, %d levels entered, %d steps started\n",
                seed, events, ok ? "passed" : ("FAILED at event " + std::to_string(m.failedAt())).c_str(),
                r.events, r.levelsEntered, r.stepsStarted);
    std::fflush(stdout);
    ASSERT_TRUE(ok) << "seed " << seed << ", event " << m.failedAt() << ": " << m.failure();
    for (const std::string& level : monkey::Monkey::LevelsWithContent())
        EXPECT_TRUE(r.enteredLevels.count(level))
            << level << " was never entered: " << ::testing::PrintToString(r.notEntered);

    if (const char* shot = std::getenv("MAKEOVER_MONKEY_SCREENSHOT")) h.Screenshot(shot);
    // The same data after all that: every level still finishes by its walkthrough.
    std::ostringstream out;
    EXPECT_EQ(autoplay::Autoplay::Run({}, out), 0) << out.str();
}

}  // namespace
