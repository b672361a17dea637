/*
 * Turns scenario JSON into an AdScenario by starting from the defaults and overwriting the fields
 * that pass their checks. Load reads and parses the file, then hands the tree to FromJson, which
 * walks the slot table and lets a Reader check each format it finds. Problems are collected as
 * text rather than stopping the work, so one pass reports several mistakes and the caller still
 * gets a usable scenario. Keys that the code does not look up are ignored without a report.
 */
#include "platform/sdk/AdScenario.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/base/JsonText.h"

namespace platform {
namespace {

using nlohmann::json;

// Indexed by the value of AdSlot, so the order must match the enum. FromJson also splits each text
// at its dot to find the JSON object, so an entry needs the form network.format.
constexpr const char* kPaths[] = {
    "admob.interstitial", "admob.splash_interstitial", "admob.rewarded", "admob.app_open", "admob.banner",
    "admob.native",       "max.interstitial",          "max.rewarded",   "max.banner",     "max.mrec",
};
// Catches a slot added without a path, but not two entries in the wrong order.
static_assert(std::size(kPaths) == static_cast<std::size_t>(AdSlot::Count));

// Relies on the enum listing every MAX slot after the AdMob ones; an AdMob slot added at the end
// would be taken for MAX.
bool IsMax(AdSlot s) {
    return static_cast<int>(s) >= static_cast<int>(AdSlot::MaxInterstitial);
}

// One reader per field kind: a wrong value is reported with its path and leaves the default.
struct Reader {
    std::vector<std::string>& errors;

    // The readers return the result of this void call to report and leave in one statement, before
    // the output is touched.
    void Fail(const std::string& path, const std::string& why) { errors.push_back(path + ": " + why); }

    // The key is looked up first because operator[] on a const json must not be given a missing
    // key. The type test comes before get, which throws on a text, and the finite test is needed
    // because NaN would pass both range comparisons. 0 and 3600 themselves are accepted.
    void Seconds(const json& j, const char* key, const std::string& path, double& out) {
        if (!j.contains(key)) return;
        const json& v = j[key];
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 ||
            v.get<double>() > 3600)
            return Fail(path + "." + key, "must be a number of seconds from 0 to 3600");
        out = v.get<double>();
    }
    void Text(const json& j, const char* key, const std::string& path, std::string& out) {
        if (!j.contains(key)) return;
        if (!j[key].is_string()) return Fail(path + "." + key, "must be a text");
        out = j[key].get<std::string>();
    }
    void Thread(const json& j, const std::string& path, CallbackThread& out) {
        if (!j.contains("thread")) return;
        const json& v = j["thread"];
        // Comparing json with a literal is simply false for a number or an object, so a wrong type
        // ends in the same error as a wrong word.
        if (v == "main")
            out = CallbackThread::Main;
        else if (v == "other")
            out = CallbackThread::Other;
        else
            Fail(path + ".thread", "must be \"main\" or \"other\"");
    }

    void Format(const json& j, const std::string& path, AdFormatScenario& f) {
        if (!j.is_object()) return Fail(path, "must be an object");
        if (j.contains("fill")) {
            const json& v = j["fill"];
            // The list is taken whole or not at all: [true, 1] is reported and the default stays.
            // An empty list is refused because there would be no last entry to repeat.
            bool ok = v.is_array() && !v.empty();
            for (const json& e : v) ok = ok && e.is_boolean();
            if (ok) {
                f.fill.clear();
                for (const json& e : v) f.fill.push_back(e.get<bool>());
            } else {
                Fail(path + ".fill", "must be a non-empty list of true/false");
            }
        }
        Seconds(j, "loadSeconds", path, f.loadSeconds);
        Seconds(j, "showSeconds", path, f.showSeconds);
        if (j.contains("show")) {
            static const std::pair<const char*, ShowOutcome> kOutcomes[] = {
                {"closed", ShowOutcome::Closed},
                {"reward", ShowOutcome::Reward},
                {"closed_early", ShowOutcome::ClosedEarly},
                {"show_failure", ShowOutcome::ShowFailure},
                {"click_and_leave", ShowOutcome::ClickAndLeave},
            };
            bool found = false;
            for (const auto& [name, outcome] : kOutcomes)
                if (j["show"] == name) f.show = outcome, found = true;
            if (!found)
                Fail(path + ".show",
                     "must be one of closed, reward, closed_early, show_failure, click_and_leave");
        }
        // null turns the paid event off, while an empty object turns it on with the default
        // amount. The two fields are judged separately: {"micros": -5, "currency": "EUR"} gives
        // one error, keeps 12345 and takes EUR.
        if (j.contains("paid")) {
            const json& p = j["paid"];
            if (p.is_null()) {
                f.paid = false;
            } else if (!p.is_object()) {
                Fail(path + ".paid", "must be an object or null");
            } else {
                f.paid = true;
                if (p.contains("micros")) {
                    // A number written with a decimal point, such as 12345.0, is not an integer to
                    // the JSON library and is refused.
                    if (p["micros"].is_number_integer() && p["micros"].get<std::int64_t>() >= 0)
                        f.paidMicros = p["micros"].get<std::int64_t>();
                    else
                        Fail(path + ".paid.micros", "must be a whole number >= 0");
                }
                if (p.contains("currency")) {
                    const json& c = p["currency"];
                    if (c.is_string() && c.get<std::string>().size() == 3)
                        f.currency = c.get<std::string>();
                    else
                        Fail(path + ".paid.currency", "must be a three-letter currency code");
                }
            }
        }
        Thread(j, path, f.thread);
        Text(j, "adapter", path, f.adapter);
        Text(j, "source", path, f.source);
    }

    void Remote(const json& j, RemoteConfigScenario& r) {
        const std::string path = "remote_config";
        if (!j.is_object()) return Fail(path, "must be an object");
        if (j.contains("dependency")) {
            const json& v = j["dependency"];
            bool ok = v.is_array() && !v.empty();
            for (const json& e : v) ok = ok && e.is_string();
            // The texts are accepted as they are, without a check against known status names.
            if (ok)
                r.dependency = v.get<std::vector<std::string>>();
            else
                Fail(path + ".dependency", "must be a non-empty list of dependency status names");
        }
        if (j.contains("fetch")) {
            const json& v = j["fetch"];
            if (v == "success" || v == "throttled" || v == "failure" || v == "pending" || v == "canceled")
                r.fetch = v.get<std::string>();
            else
                Fail(path + ".fetch", "must be one of success, throttled, failure, pending, canceled");
        }
        Seconds(j, "fetchSeconds", path, r.fetchSeconds);
        Seconds(j, "activateSeconds", path, r.activateSeconds);
        Thread(j, path, r.thread);
        if (j.contains("values")) {
            // Replaces the whole object rather than merging key by key; the values inside are not
            // checked here.
            if (j["values"].is_object())
                r.values = j["values"];
            else
                Fail(path + ".values", "must be an object of key: value");
        }
    }
};

}  // namespace

// The slot must be a real one: AdSlot::Count would index past the end of the table.
const char* ScenarioPath(AdSlot slot) {
    return kPaths[static_cast<int>(slot)];
}

AdScenario AdScenario::Defaults() {
    AdScenario s;
    for (int i = 0; i < static_cast<int>(AdSlot::Count); ++i) {
        auto slot = static_cast<AdSlot>(i);
        AdFormatScenario& f = s.Of(slot);
        f.adapter = IsMax(slot) ? "AppLovin" : "com.google.ads.mediation.admob.AdMobAdapter";
        f.source = IsMax(slot) ? "AppLovin" : "AdMob Network";
    }
    // A rewarded ad grants its reward unless the file says otherwise; the other slots keep the
    // struct's default, Closed.
    s.Of(AdSlot::AdMobRewarded).show = ShowOutcome::Reward;
    s.Of(AdSlot::MaxRewarded).show = ShowOutcome::Reward;
    return s;
}

AdScenario AdScenario::FromJson(const json& j, std::vector<std::string>& errors) {
    AdScenario s = Defaults();
    Reader r{errors};
    if (!j.is_object()) {
        r.Fail("(top level)", "must be an object");
        return s;
    }
    for (int i = 0; i < static_cast<int>(AdSlot::Count); ++i) {
        const std::string path = kPaths[i];
        // "admob.splash_interstitial" becomes "admob" and "splash_interstitial", the two keys to
        // follow in the JSON.
        const std::string network = path.substr(0, path.find('.'));
        const std::string format = path.substr(path.find('.') + 1);
        if (j.contains(network) && j[network].is_object() && j[network].contains(format))
            r.Format(j[network][format], path, s.formats[i]);
    }
    // Reported here, once per network, because the loop above skips a network that is not an
    // object: "admob": 5 gives one error instead of one for each of its six formats.
    for (const char* network : {"admob", "max"})
        if (j.contains(network) && !j[network].is_object()) r.Fail(network, "must be an object");
    if (j.contains("max") && j["max"].is_object())
        r.Seconds(j["max"], "initSeconds", "max", s.maxInitSeconds);
    if (j.contains("remote_config")) r.Remote(j["remote_config"], s.remote);
    return s;
}

AdScenario AdScenario::Load(const std::string& path, std::vector<std::string>& errors) {
    std::ifstream in(path);
    if (!in) {
        errors.push_back(path + ": cannot be read");
        return Defaults();
    }
    std::ostringstream text;
    text << in.rdbuf();
    json j;
    if (std::string error; !engine::ParseJson(text.str(), j, error)) {
        errors.push_back(path + ": is not valid JSON (" + error + ")");
        return Defaults();
    }
    // Collected apart so that the file name is put before these errors alone, not before those
    // already in the caller's list. A finished line starts like "ads.json:
    // admob.rewarded.showSeconds: must be".
    std::vector<std::string> fieldErrors;
    AdScenario s = FromJson(j, fieldErrors);
    for (auto& e : fieldErrors) errors.push_back(path + ": " + e);
    return s;
}

std::string AdScenario::DefaultPath() {
    // A variable that is set but empty counts as not set, otherwise the path would begin at the
    // file system root.
    if (const char* dir = std::getenv("MAKEOVER_ASSETS"); dir && *dir)
        return std::string(dir) + "/ad-scenario.json";
    return engine::Assets::ResolveDir() + "/ad-scenario.json";
}

}  // namespace platform
