/*
 * Turns a list of level requests into played runs, one report line each and one exit code. Run
 * steps frames until the lobby shows, loads each request's walkthrough file, plays the chosen runs
 * through WalkthroughPlayer and calls BackToLobby after each one. The runs share the one World and
 * whatever the previous run left in it, so a run may only start once the lobby is up again.
 * ExpandRuns and ShuffledOrder only rewrite the request list beforehand; their output is in the
 * form Run accepts.
 */
#include "game/autoplay/Autoplay.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/autoplay/Walkthrough.h"
#include "game/autoplay/WalkthroughPlayer.h"
#include "game/services/ads/AdProgressLog.h"
#include "game/shell/config/ConfigManager.h"
#include "game/shell/config/LevelConfigCollection.h"
#include "game/shell/config/LevelKey.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/PopupBase.h"
#include "game/shell/ui/UIManager.h"

namespace autoplay {

namespace {

// False also while there is no UIManager or no screen of that name, so callers can poll it during
// boot.
bool ScreenShowing(const char* name) {
    if (!UIManager::HasInstance()) return false;
    ScreenBase* s = UIManager::Instance()->GetScreen(name);
    return s && s->isShowing;
}

// A popup shows while its canvas group takes the taps (a popup keeps no showing flag).
bool PopupShowing(const char* name) {
    if (!UIManager::HasInstance()) return false;
    PopupBase* p = UIManager::Instance()->GetPopup(name);
    // The hierarchy test comes first: a group that still blocks raycasts under an inactive node
    // does not count as shown.
    if (!p || !p->GetNode().ActiveInHierarchy()) return false;
    engine::CanvasGroup* group = p->canvasGroup.Get();
    return group && group->blocksRaycasts();
}

}  // namespace

// Filters the level configs down to those that can be played. A missing ConfigManager or
// collection gives an empty list, which Run reports as having no walkthrough.
std::vector<std::string> Autoplay::LevelsWithWalkthroughs() {
    std::vector<std::string> out;
    LevelConfigCollection* collection = nullptr;
    if (ConfigManager* cm = ConfigManager::Instance())
        collection = cm->GetConfigCollection<LevelConfigCollection>();
    if (!collection) return out;
    const auto& configs = collection->LevelConfigs();
    for (std::size_t i = 0; i < configs.size(); ++i) {
        const auto& config = configs[i];
        // HasContent is asked by position in the unfiltered list, so i must stay the config's own
        // index and not a count of the levels kept.
        if (!config || !collection->HasContent(static_cast<int>(i))) continue;
        std::string level = ToString(config->LevelKey);
        std::error_code ec;
        // The error_code form does not throw: a path that cannot be examined counts as a level
        // without a walkthrough.
        if (std::filesystem::exists(Walkthrough::PathFor(level), ec)) out.push_back(level);
    }
    return out;
}

namespace {

// What one run gives back to Run: the verdict it counts and the finished report line it prints.
struct Outcome {
    bool passed = false;
    std::string line;
};

// Plays one run to its end and judges it twice: first by the player's own result, then by what was
// logged at error level meanwhile.
Outcome PlayRun(const Walkthrough& w, const WalkRun& run) {
    // Must be in place before the player is built, so that errors logged from the first step
    // onwards are seen.
    engine::LogCapture errors;
    auto wall0 = std::chrono::steady_clock::now();
    WalkthroughPlayer player(w, run);
    player.Play();
    double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count();
    bool passed = player.passed();
    std::string reason = player.error();
    // The log is searched only after a pass, so a failed walkthrough keeps its own reason. The
    // first error that is not a trace line becomes the reason; later ones are not reported.
    if (passed) {
        for (const std::string& text : errors.Texts(engine::LogLevel::Error)) {
            if (Autoplay::IsGameDebugLine(text)) continue;
            passed = false;
            reason = "error logged: " + text;
            break;
        }
    }
    // Only numbers go through the fixed buffer. Level name, run name and reason are joined as
    // strings, so a long one is not cut.
    char buf[160];
    std::snprintf(buf, sizeof buf, " game %.2f s frames %d wall %.0f ms", player.gameSeconds(),
                  player.frames(), wallMs);
    Outcome o;
    o.passed = passed;
    o.line = w.level + " " + run.name + " " + (passed ? "passed" : "FAILED") + buf +
             (passed ? "" : " (" + reason + ")");
    return o;
}

}  // namespace

// The ad layers' progress lines, and every trace line of the game: a run of at least three '='
// ("===date: Sunday").
bool Autoplay::IsGameDebugLine(const std::string& text) {
    // rfind with position 0 matches at the start only: "===date: Sunday" is a trace line, "x
    // ===date" is not.
    return IsAdProgressLine(text) || text.rfind("===", 0) == 0;
}

bool Autoplay::RateUsShowing() {
    return PopupShowing("RateUs");
}

bool Autoplay::LobbyShowing() {
    if (!UIManager::HasInstance()) return false;
    UIScreenLevelSelection* lobby = UIManager::Instance()->GetScreen<UIScreenLevelSelection>();
    return lobby && lobby->isShowing;
}

bool Autoplay::WaitForLobby(int maxFrames) {
    // The lobby is tested before each frame, so a lobby already up costs no frame. A quit request
    // ends the wait early.
    for (int i = 0; i < maxFrames && !engine::World::Get().QuitRequested(); ++i) {
        if (LobbyShowing()) return true;
        engine::World::Get().Frame(WalkthroughPlayer::kStep);
    }
    // Needed after the loop because the last frame stepped may be the one that brought the lobby
    // up.
    return LobbyShowing();
}

// Builds a small run of taps and plays it with the same player as the levels. True means the lobby
// shows; false after two tries means no further run can start.
bool Autoplay::BackToLobby() {
    if (LobbyShowing()) return true;
    // A release still queued (a run aborted mid-press) lands first, so what it opens (a tool's
    // interstitial) is up before the tap below, which closes a full-screen ad before it acts.
    for (int i = 0; i < 2; ++i) engine::World::Get().Frame(WalkthroughPlayer::kStep);
    // A level that finishes meanwhile (its last animation, the judge) puts the finish screen over
    // the Home button the first try pressed: the second try goes Home from there.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Rebuilt on each try, because the popup and the finish screen may have appeared since the
        // last one.
        Walkthrough w;
        w.level = "lobby";
        WalkRun back;
        back.name = "back-to-lobby";
        // The first finished monster level asks for a rating over the finish screen; a player
        // closes it before going Home.
        if (RateUsShowing()) {
            WalkStep close;
            close.kind = WalkStep::Kind::Tap;
            close.path = kRateUsClose;
            close.timeout = 10;
            back.steps.push_back(close);
        }
        WalkStep tap;
        tap.kind = WalkStep::Kind::Tap;
        tap.path = ScreenShowing("FinishScreen") ? kFinishHome : kIngameHome;
        tap.timeout = 10;
        back.steps.push_back(tap);
        WalkStep wait;
        wait.kind = WalkStep::Kind::WaitScreen;
        wait.path = "UIScreenLevelSelection";
        wait.timeout = 10;
        back.steps.push_back(wait);
        // This run ends in the lobby, so no screen name may be left in its expectation.
        back.expect.screen.clear();
        WalkthroughPlayer player(w, back);
        if (player.Play() == WalkthroughPlayer::Status::Passed) return true;
        // The player can fail its run although the lobby came up; the screen itself decides.
        if (LobbyShowing()) return true;
    }
    return false;
}

// Each request is split at its first colon. "UFO" becomes "UFO:" plus the name of its first run,
// "UFO:*" becomes one entry per run in file order.
std::vector<std::string> Autoplay::ExpandRuns(const std::vector<std::string>& requests) {
    std::vector<std::string> levels = requests;
    if (levels.empty())
        for (const std::string& level : LevelsWithWalkthroughs()) levels.push_back(level + ":*");
    std::vector<std::string> out;
    for (const std::string& request : levels) {
        const auto colon = request.find(':');
        // Without a colon find gives npos, and substr(0, npos) is the whole request.
        const std::string level = request.substr(0, colon);
        const std::string runName = colon == std::string::npos ? "" : request.substr(colon + 1);
        std::string error;
        auto w = Walkthrough::Load(Walkthrough::PathFor(level), error);
        // A request that already names a run passes through without a check that the run exists;
        // Run looks it up later.
        if (!w || w->runs.empty() || (runName != "*" && !runName.empty())) {
            out.push_back(request);
            continue;
        }
        if (runName.empty()) {
            out.push_back(level + ":" + w->runs.front().name);
            continue;
        }
        for (const WalkRun& r : w->runs) out.push_back(level + ":" + r.name);
    }
    return out;
}

std::vector<std::string> Autoplay::ShuffledOrder(std::vector<std::string> list, std::uint32_t seed) {
    std::mt19937 rng(seed);
    // Not std::shuffle nor a distribution: their results differ between standard libraries.
    for (std::size_t i = list.size(); i > 1; --i) {
        // Draws from the i places not yet settled, then fixes place i - 1. Three entries take two
        // draws, rng() % 3 and then rng() % 2; lists of zero or one entry take none. Changing the
        // draw order changes the order every seed gives.
        const std::size_t j = static_cast<std::size_t>(rng() % i);
        std::swap(list[i - 1], list[j]);
    }
    return list;
}

// Bad requests and failed runs are counted and the list goes on. Only a lobby that cannot be
// reached or a game that quits stops it early, and both return 1 even if every run so far passed.
int Autoplay::Run(const std::vector<std::string>& requests, std::ostream& out) {
    if (!WaitForLobby()) {
        out << "autoplay: the lobby did not show" << std::endl;
        return 1;
    }
    // These names carry no run part, so each level plays its first run only, unlike the empty case
    // of ExpandRuns.
    std::vector<std::string> list = requests.empty() ? LevelsWithWalkthroughs() : requests;
    if (list.empty()) {
        out << "autoplay: no level has a walkthrough" << std::endl;
        return 1;
    }
    int failures = 0;
    for (const std::string& request : list) {
        std::string level = request, runName;
        if (auto colon = request.find(':'); colon != std::string::npos) {
            level = request.substr(0, colon);
            runName = request.substr(colon + 1);
        }
        std::string error;
        auto w = Walkthrough::Load(Walkthrough::PathFor(level), error);
        if (!w) {
            out << level << " FAILED (" << error << ")" << std::endl;
            ++failures;
            continue;
        }
        // The pointers refer into w->runs, so w must outlive the loop that plays them. Taking
        // front() relies on Parse refusing an empty list of runs.
        std::vector<const WalkRun*> runs;
        if (runName.empty())
            runs.push_back(&w->runs.front());
        else if (runName == "*")
            for (const WalkRun& r : w->runs) runs.push_back(&r);
        else if (const WalkRun* r = w->FindRun(runName))
            runs.push_back(r);
        if (runs.empty()) {
            out << level << " FAILED (no run \"" << runName << "\" in " << w->file << ")" << std::endl;
            ++failures;
            continue;
        }
        for (const WalkRun* run : runs) {
            Outcome o = PlayRun(*w, *run);
            out << o.line << std::endl;
            if (!o.passed) ++failures;
            // Asked before going back to the lobby, since BackToLobby would step more frames of a
            // game that has asked to end.
            if (engine::World::Get().QuitRequested()) {
                out << "autoplay: stopped, the game quit" << std::endl;
                return 1;
            }
            if (!BackToLobby()) {
                out << "autoplay: cannot get back to the lobby after " << level << " " << run->name
                    << std::endl;
                return 1;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace autoplay
