#include "game/autoplay/Autoplay.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/autoplay/Walkthrough.h"
#include "game/autoplay/WalkthroughPlayer.h"
#include "game/services/AdProgressLog.h"
#include "game/shell/config/ConfigManager.h"
#include "game/shell/config/LevelConfigCollection.h"
#include "game/shell/config/LevelKey.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/PopupBase.h"
#include "game/shell/ui/UIManager.h"

namespace autoplay {

namespace {

bool ScreenShowing(const char* name) {
    if (!UIManager::HasInstance()) return false;
    ScreenBase* s = UIManager::Instance()->GetScreen(name);
    return s && s->isShowing;
}

// A popup shows while its canvas group takes input (it fades, and its node stays active).
bool RatePopupShowing() {
    if (!UIManager::HasInstance()) return false;
    PopupBase* rate = UIManager::Instance()->GetPopup("RateUs");
    engine::CanvasGroup* group = rate ? rate->canvasGroup.Get() : nullptr;
    return group && group->blocksRaycasts() && rate->GetNode().ActiveInHierarchy();
}

std::vector<std::string> DefaultRequests() {
    std::vector<std::string> out;
    LevelConfigCollection* collection = nullptr;
    if (ConfigManager* cm = ConfigManager::Instance())
        collection = cm->GetConfigCollection<LevelConfigCollection>();
    if (!collection) return out;
    const auto& configs = collection->LevelConfigs();
    for (std::size_t i = 0; i < configs.size(); ++i) {
        const auto& config = configs[i];
        if (!config || !collection->HasContent(static_cast<int>(i))) continue;
        std::string level = ToString(config->LevelKey);
        std::error_code ec;
        if (std::filesystem::exists(Walkthrough::PathFor(level), ec)) out.push_back(level);
    }
    return out;
}

struct Outcome {
    bool passed = false;
    std::string line;
};

Outcome PlayRun(const Walkthrough& w, const WalkRun& run) {
    engine::LogCapture errors;
    auto wall0 = std::chrono::steady_clock::now();
    WalkthroughPlayer player(w, run);
    player.Play();
    double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count();
    bool passed = player.passed();
    std::string reason = player.error();
    if (passed) {
        for (const std::string& text : errors.Texts(engine::LogLevel::Error)) {
            if (Autoplay::IsGameDebugLine(text)) continue;
            passed = false;
            reason = "error logged: " + text;
            break;
        }
    }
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
    return IsAdProgressLine(text) || text.rfind("===", 0) == 0;
}

bool Autoplay::LobbyShowing() {
    if (!UIManager::HasInstance()) return false;
    UIScreenLevelSelection* lobby = UIManager::Instance()->GetScreen<UIScreenLevelSelection>();
    return lobby && lobby->isShowing;
}

bool Autoplay::WaitForLobby(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (LobbyShowing()) return true;
        engine::World::Get().Frame(WalkthroughPlayer::kStep);
    }
    return LobbyShowing();
}

bool Autoplay::BackToLobby() {
    if (LobbyShowing()) return true;
    Walkthrough w;
    w.level = "lobby";
    WalkRun back;
    back.name = "back-to-lobby";
    // The rate popup that a level may open over its finish screen covers the Home button: a player
    // closes it first.
    if (RatePopupShowing()) {
        WalkStep closeRate;
        closeRate.kind = WalkStep::Kind::Tap;
        closeRate.path = kRateClose;
        closeRate.timeout = 10;
        back.steps.push_back(closeRate);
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
    back.expect.screen.clear();
    WalkthroughPlayer player(w, back);
    return player.Play() == WalkthroughPlayer::Status::Passed;
}

int Autoplay::Run(const std::vector<std::string>& requests, std::ostream& out) {
    if (!WaitForLobby()) {
        out << "autoplay: the lobby did not show" << std::endl;
        return 1;
    }
    std::vector<std::string> list = requests.empty() ? DefaultRequests() : requests;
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
