#pragma once
// Autoplay: plays levels through their walkthroughs on the booted game, headless, and prints one
// line per played run:
//
//     UFO accept-accept passed game 104.52 s frames 6271 wall 913 ms
//
// The game must be booting (the first scene loaded); Run steps frames until the lobby shows,
// then, for each request, plays the run from the level's lobby tile to its finish screen and goes
// back to the lobby through the finish screen's Home button (or the in-level Home button when the
// run failed), closing the rate popup first when it shows. A run fails when its walkthrough fails
// or when anything is logged at error level while it plays (apart from the game's own trace lines,
// see IsGameDebugLine).
//
// Requests: "UFO" (the file's first run), "UFO:refuse-accept" (that run), "UFO:*" (every run).
// No request: the first run of every configured level that has a walkthrough file.
//
// A session in any order: ShuffledOrder(ExpandRuns(requests), seed) lists every run the requests
// name as LEVEL:RUN in an order drawn from the seed (`makeover --autoplay --shuffle SEED`); each
// run starts from the lobby the one before went back to, whatever that run left behind.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace autoplay {

class Autoplay {
public:
    static constexpr const char* kFinishHome = "/UICanvas/FinishScreen/Buttons/HomeButton";
    static constexpr const char* kRateUsClose = "/UICanvas/RateUs/Panel/CloseButton";
    static constexpr const char* kIngameHome = "/UICanvas/UIScreenIngame/HomeButton";

    // The configured levels with content that have a walkthrough file, in the level list's order
    // (what a run with no request plays).
    static std::vector<std::string> LevelsWithWalkthroughs();
    // 0 when every run passed, 1 otherwise.
    static int Run(const std::vector<std::string>& requests, std::ostream& out);
    // Every run the requests name, one LEVEL:RUN each ("UFO" its first run, "UFO:*" every run);
    // no request: every run of every configured level with a walkthrough, in the level list's
    // order (read from the booted game: call it once the lobby shows). A request naming no
    // walkthrough or no run is kept as it is (Run reports it).
    static std::vector<std::string> ExpandRuns(const std::vector<std::string>& requests);
    // The list in an order drawn from the seed, the same on every machine and standard library
    // (a Fisher-Yates shuffle over std::mt19937's own sequence).
    static std::vector<std::string> ShuffledOrder(std::vector<std::string> list, std::uint32_t seed);
    // The lobby screen is registered and showing.
    static bool LobbyShowing();
    // The rate popup is shown (its canvas group taking the pointer).
    static bool RateUsShowing();
    // Steps frames until the lobby shows (false after maxFrames).
    static bool WaitForLobby(int maxFrames = 60 * 60);
    // The game's own trace lines that it logs at error level on purpose ("=============== ShowBanner"
    // and the like, kept verbatim); they are not faults.
    static bool IsGameDebugLine(const std::string& text);
    // From the finish screen or the middle of a level back to the lobby, by its Home buttons; the
    // rate popup (offered once ever, over the finish screen of the first monster level) is closed
    // first, as a player would.
    static bool BackToLobby();
};

}  // namespace autoplay
