/*
 * Keeps the remotely tunable settings as plain fields, driven by one table that gives each key its
 * rule, field and default. InitializeFirebase loads the saved values, offers them to the service
 * as defaults and starts a fetch; FetchComplete activates a successful fetch, and
 * RefrectProperties then checks each value through Store and saves the result. The fields
 * therefore hold usable values from the load onwards, and a failed fetch leaves them alone.
 * OnFetchDone tells listeners that the attempt has ended, whatever its outcome.
 */
#include "game/services/remote/RemoteConfigControl.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/services/common/MainThread.h"
#include "platform/sdk/Sdk.h"

ENGINE_REGISTER_COMPONENT(RemoteConfigControl)

KeptInstance<RemoteConfigControl> RemoteConfigControl::instance;

using R = RemoteConfigControl;

// Order, rule, field and cache default of each key.
const R::Key R::kTable[kKeyCount] = {
    {"appOpenAds", Rule::Any, &R::appOpenAds, nullptr, 1},
    {"time_load_startapp", Rule::Seconds, &R::time_load_startapp, nullptr, 6},
    {"ads_interval", Rule::Interval, &R::ads_interval, nullptr, 25},
    {"collap_on_off", Rule::Any, &R::collap_on_off, nullptr, 1},
    {"collap_capping", Rule::Timer, &R::collap_capping, nullptr, 30},
    {"native_ads_on_off", Rule::Any, &R::native_ads_on_off, nullptr, 1},
    {"collap_life_time", Rule::Timer, &R::collap_life_time, nullptr, 5},
    {"time_refresh_collap_banner", Rule::Timer, &R::time_refresh_collap_banner, nullptr, 25},
    {"show_mrec", Rule::Switch, nullptr, &R::show_mrec, 1},
    {"native_inter_on_off", Rule::Switch, nullptr, &R::native_inter_on_off, 1},
    {"inter_format", Rule::Any, &R::inter_format, nullptr, 2},
    {"aoa_format", Rule::Any, &R::aoa_format, nullptr, 1},
};

// Holds the names of kTable in the same order, so a key added, removed or moved there must change
// here too.
const char* const R::kKeys[kKeyCount] = {
    "appOpenAds",     "time_load_startapp",  "ads_interval",     "collap_on_off",
    "collap_capping", "native_ads_on_off",   "collap_life_time", "time_refresh_collap_banner",
    "show_mrec",      "native_inter_on_off", "inter_format",     "aoa_format",
};

void RemoteConfigControl::Fields(engine::FieldVisitor& v) {
    for (const Key& k : kTable) {
        // Each row sets exactly one of `number` and `flag`, so testing `number` is enough to
        // choose the field; the other loops over the table rely on this as well.
        if (k.number)
            v.Field(k.name, this->*k.number);
        else
            v.Field(k.name, this->*k.flag);
    }
}

void RemoteConfigControl::Awake() {
    // The first holder serves the whole run and survives scene loads; a later one removes itself.
    if (!instance.Claim(*this)) return;
}

void RemoteConfigControl::OnDestroy() {
    instance.Release(*this);
}

// A key never saved takes its cacheDefault from the table. Flags are stored as integers, and
// anything but 0 reads as true.
void RemoteConfigControl::LoadData() {
    for (const Key& k : kTable) {
        const int v = engine::Prefs::GetInt(k.name, k.cacheDefault);
        if (k.number)
            this->*k.number = v;
        else
            this->*k.flag = v != 0;
    }
}

void RemoteConfigControl::SaveData() {
    for (const Key& k : kTable)
        engine::Prefs::SetInt(k.name, k.number ? this->*k.number : (this->*k.flag ? 1 : 0));
}

void RemoteConfigControl::InitializeFirebase() {
    // Must come before SetDefaults: the service then falls back to the values last saved on this
    // device and not to those the fields were built with.
    LoadData();
    std::vector<platform::ConfigDefault> defaults;
    // Flags are written as "true" or "false", two spellings Store accepts when the default comes
    // back through GetValue.
    for (const Key& k : kTable)
        defaults.emplace_back(
            k.name, k.number ? std::to_string(this->*k.number) : (this->*k.flag ? "true" : "false"));
    platform::Sdk::RemoteConfig().SetDefaults(defaults);
    engine::Log::Info("RemoteConfig configured and ready!");
    isFirebaseInitialized = true;
    FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
    engine::Log::Info("Fetching data...");
    platform::Sdk::RemoteConfig().Fetch(
        0, OnMainThread(this, [](RemoteConfigControl& self, platform::FetchTaskStatus task) {
            self.FetchComplete(task);
        }));
}

// The task status only chooses the log line; what happens next depends on the last fetch status in
// Info(). Each path raises OnFetchDone once, if it is set.
void RemoteConfigControl::FetchComplete(platform::FetchTaskStatus task) {
    using platform::FetchTaskStatus;
    if (task == FetchTaskStatus::Canceled)
        engine::Log::Info("Fetch canceled.");
    else if (task == FetchTaskStatus::Faulted)
        engine::Log::Info("Fetch encountered an error.");
    else
        engine::Log::Info("Fetch completed successfully!");
    const platform::ConfigInfo info = platform::Sdk::RemoteConfig().Info();
    // Takes the object as a parameter and captures nothing, so the activation callback can keep a
    // copy and use the live object it is handed.
    auto fetchDone = [](RemoteConfigControl& self) {
        if (self.OnFetchDone) self.OnFetchDone();
    };
    switch (info.Status) {
        case platform::LastFetchStatus::Success:
            // The fetched values reach GetValue only when the activation has completed: read them then.
            platform::Sdk::RemoteConfig().Activate(
                OnMainThread(this, [fetchDone](RemoteConfigControl& self, bool) {
                    engine::Log::Info(fmt::format("Remote data loaded and ready (last fetch time {0}).",
                                                  platform::Sdk::RemoteConfig().Info().FetchTime));
                    // Runs whatever the activation's bool says, and before fetchDone, so listeners
                    // find the fields already updated and saved.
                    self.RefrectProperties();
                    fetchDone(self);
                }));
            // Returns past the fetchDone below, which would otherwise tell listeners before the
            // new values are read.
            return;
        case platform::LastFetchStatus::Failure:
            if (info.FailureReason == platform::FetchFailureReason::Throttled)
                engine::Log::Info("Fetch throttled until " + info.ThrottledEndTime);
            else
                engine::Log::Info("Fetch failed for unknown reason");
            break;
        case platform::LastFetchStatus::Pending:
            engine::Log::Info("Latest Fetch call still pending.");
            break;
    }
    fetchDone(*this);
}

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
// Text made only of blanks gives an empty string, since the first loop moves b up to e.
std::string Trimmed(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    return text.substr(b, e - b);
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

// Accepts a whole decimal number or nothing. The scan checks the shape first, because from_chars
// alone would also take "inf" and "nan" and would stop quietly at trailing text. " +2.50 " is
// trimmed, counts three digits, skips the plus and gives 2.5; "12px" stops at the p and gives
// nullopt.
std::optional<double> RemoteConfigControl::ReadDecimal(const std::string& text) {
    const std::string t = Trimmed(text);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    // A leading minus is left in place, since from_chars reads that sign itself.
    const std::size_t numberStart = !t.empty() && t[0] == '+' ? 1 : 0;  // from_chars takes no '+'
    std::size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    }
    // Counts digits on both sides of the point, so ".5" and "5." pass while ".", "-" and empty
    // text do not.
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < t.size() && IsDigit(t[i])) ++i, ++exponentDigits;
        // An exponent without digits, as in "1e" or "1e+", rejects the whole text.
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    double v = 0;
    const char* first = t.data() + numberStart;
    const char* last = t.data() + t.size();
    const auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
    // A well-formed number can still be too large for a double: "1e999" gives a range error here
    // and is refused.
    if (ec != std::errc() || end != last || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A value that cannot be read keeps the field as it is: the value in use, which is also what the
// service was given as the key's default.
void RemoteConfigControl::Store(RemoteConfigControl& self, const Key& k, const platform::ConfigValue& value) {
    // The words are matched in lower case only, so "TRUE" is rejected. A number switches on unless
    // it is zero: "0.5" gives true, "0.0" false.
    if (k.rule == Rule::Switch) {
        const std::string t = Trimmed(value.text);
        std::optional<bool> on;
        if (t == "true")
            on = true;
        else if (t == "false")
            on = false;
        else if (const std::optional<double> v = ReadDecimal(t))
            on = *v != 0;
        if (!on) {
            engine::Log::Errorf("Remote value {} = \"{}\" rejected: not true, false or a number; {} kept",
                                k.name, value.text, self.*k.flag ? "true" : "false");
            return;
        }
        self.*k.flag = *on;
        return;
    }
    const std::optional<double> read = ReadDecimal(value.text);
    // Seconds above a day are as wrong as a number that does not fit; low ones are raised below.
    const double hi = k.rule == Rule::Any ? 2147483647.0 : 86400.0;
    // The range must be checked before the cast to int, since converting a double that does not
    // fit is undefined behaviour. Negative values within int range pass here for every rule and
    // are handled by the floor.
    if (!read || *read < -2147483648.0 || *read > hi) {
        engine::Log::Errorf("Remote value {} = \"{}\" rejected: {}; {} kept", k.name, value.text,
                            read ? "out of range" : "not a decimal number", self.*k.number);
        return;
    }
    // The fraction is cut towards zero: 25.9 becomes 25 and -0.5 becomes 0.
    int n = static_cast<int>(std::trunc(*read));
    // Rule::Any uses n as its own floor, so it is never raised. A collap_capping of 0 becomes 1,
    // an ads_interval of -3 becomes 0, and an inter_format of -3 stays.
    const int floor = k.rule == Rule::Timer                                   ? 1
                      : (k.rule == Rule::Interval || k.rule == Rule::Seconds) ? 0
                                                                              : n;
    if (n < floor) {
        engine::Log::Errorf("Remote value {} = {} raised to {}", k.name, n, floor);
        n = floor;
    }
    self.*k.number = n;
}

// Saving after all keys are stored makes the accepted values the starting point of the next run; a
// rejected key saves the value it kept. isDataFetched becomes true even if every value was
// rejected.
void RemoteConfigControl::RefrectProperties() {
    for (const Key& k : kTable) Store(*this, k, platform::Sdk::RemoteConfig().GetValue(k.name));
    SaveData();
    isDataFetched = true;
}

// Flags read as 1 or 0. An unknown key also gives 0, so the result cannot tell it from a setting
// that is 0 or off.
int RemoteConfigControl::ValueOf(const std::string& key) const {
    for (const Key& k : kTable)
        if (key == k.name) return k.number ? this->*k.number : (this->*k.flag ? 1 : 0);
    return 0;
}
