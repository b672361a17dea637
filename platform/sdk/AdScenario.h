#pragma once
// The ad scenario: what every vendor SDK stand-in does, read from JSON (assets/ad-scenario.json by
// default, `makeover --ads FILE` or a test to replace it).
//
//   { "admob": { "interstitial": FORMAT, "splash_interstitial": FORMAT, "rewarded": FORMAT,
//                "app_open": FORMAT, "banner": FORMAT, "native": FORMAT },
//     "max":   { "initSeconds": 0.5, "interstitial": FORMAT, "rewarded": FORMAT,
//                "banner": FORMAT, "mrec": FORMAT },
//     "remote_config": { "dependency": ["UnavailableOther", "Available"], "fetch": "success",
//                        "fetchSeconds": 0.5, "activateSeconds": 0.3, "thread": "main",
//                        "values": { "ads_interval": 40 } } }
//
//   FORMAT = { "fill": [true, false, ...],  per load request in order; the last entry repeats
//              "loadSeconds": 1.0,           load latency (real seconds)
//              "show": "closed" | "reward" | "closed_early" | "show_failure" | "click_and_leave",
//              "showSeconds": 3.0,           seconds on screen until it closes (the rewarded
//                                            countdown: the reward comes when it ends)
//              "paid": { "micros": 12345, "currency": "USD" } or null (no paid event),
//              "thread": "main" | "other",   the thread the SDK calls back on
//              "adapter": "...", "source": "..." }   response info (AdMob) / network (MAX)
//
// Every field is optional. A field of the wrong type or range is reported with its path
// ("admob.rewarded.showSeconds: ...") and keeps its default; a file that cannot be read or parsed
// is reported and gives the defaults. The remote "values" are what the service holds after a
// successful fetch; a key left out is not on the server.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

enum class AdSlot : int {
    AdMobInterstitial,
    AdMobSplashInterstitial,
    AdMobRewarded,
    AdMobAppOpen,
    AdMobBanner,
    AdMobNative,
    MaxInterstitial,
    MaxRewarded,
    MaxBanner,
    MaxMrec,
    Count
};
// "admob.interstitial", "max.mrec", ...: the slot's path in the scenario file.
const char* ScenarioPath(AdSlot slot);

enum class ShowOutcome { Closed, Reward, ClosedEarly, ShowFailure, ClickAndLeave };
enum class CallbackThread { Main, Other };

struct AdFormatScenario {
    std::vector<bool> fill{true};
    double loadSeconds = 1.0;
    ShowOutcome show = ShowOutcome::Closed;
    double showSeconds = 3.0;
    bool paid = true;
    std::int64_t paidMicros = 12345;
    std::string currency = "USD";
    CallbackThread thread = CallbackThread::Main;
    std::string adapter;  // defaults per network, see AdScenario::Defaults
    std::string source;

    // Whether the n-th load request (counted from 0) fills.
    bool Fills(std::size_t n) const { return fill.empty() ? false : fill[std::min(n, fill.size() - 1)]; }
};

struct RemoteConfigScenario {
    std::vector<std::string> dependency{"Available"};  // per check in order; the last repeats
    std::string fetch = "success";                     // success | throttled | failure | pending | canceled
    double fetchSeconds = 0.5;
    double activateSeconds = 0.3;
    CallbackThread thread = CallbackThread::Main;
    nlohmann::json values = nlohmann::json::object();
};

struct AdScenario {
    std::array<AdFormatScenario, static_cast<int>(AdSlot::Count)> formats;
    double maxInitSeconds = 0.5;
    RemoteConfigScenario remote;

    AdFormatScenario& Of(AdSlot s) { return formats[static_cast<int>(s)]; }
    const AdFormatScenario& Of(AdSlot s) const { return formats[static_cast<int>(s)]; }

    static AdScenario Defaults();
    // Reads `json` over the defaults; every rejected field is appended to `errors` with its path.
    static AdScenario FromJson(const nlohmann::json& json, std::vector<std::string>& errors);
    // Reads a file; problems are appended to `errors` (the whole file failing gives the defaults).
    static AdScenario Load(const std::string& path, std::vector<std::string>& errors);
    // The default file, assets/ad-scenario.json, resolved like every asset.
    static std::string DefaultPath();
};

}  // namespace platform
