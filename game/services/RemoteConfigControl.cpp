/*
 * Keeps the configuration values in step between member fields, the preferences store and the
 * remote service, driven by one key table. InitializeFirebase loads the cache, passes it to the
 * service as defaults and starts a fetch. After a successful fetch is activated, RefrectProperties
 * checks each value through Store and writes the fields back to the cache. A rejected value leaves
 * its field unchanged. OnFetchDone is signalled after the activation, or directly when the last
 * fetch did not succeed.
 */
#include "game/services/RemoteConfigControl.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/services/MainThread.h"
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

// Repeats the names of kTable in the same order; a key added to or moved in one array needs the
// same change in the other.
const char* const R::kKeys[kKeyCount] = {
    "appOpenAds",     "time_load_startapp",  "ads_interval",     "collap_on_off",
    "collap_capping", "native_ads_on_off",   "collap_life_time", "time_refresh_collap_banner",
    "show_mrec",      "native_inter_on_off", "inter_format",     "aoa_format",
};

void RemoteConfigControl::Fields(engine::FieldVisitor& v) {
    for (const Key& k : kTable) {
        // A table row points at either an int field or a bool field; a null number pointer means
        // that flag is the one to use.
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

void RemoteConfigControl::LoadData() {
    for (const Key& k : kTable) {
        // An absent key falls back to the table's cacheDefault, not to the field's current
        // content. For a flag, any nonzero integer reads as on.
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
    // Loading comes first so that the service's defaults are the cached values: a cached
    // ads_interval of 40 is handed over as "40", not as the built-in 25.
    LoadData();
    std::vector<platform::ConfigDefault> defaults;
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

void RemoteConfigControl::FetchComplete(platform::FetchTaskStatus task) {
    using platform::FetchTaskStatus;
    if (task == FetchTaskStatus::Canceled)
        engine::Log::Info("Fetch canceled.");
    else if (task == FetchTaskStatus::Faulted)
        engine::Log::Info("Fetch encountered an error.");
    else
        engine::Log::Info("Fetch completed successfully!");
    // The task status above only selects a log line; what happens next depends on the service's
    // own record of the last fetch.
    const platform::ConfigInfo info = platform::Sdk::RemoteConfig().Info();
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
                    self.RefrectProperties();
                    fetchDone(self);
                }));
            // Returning leaves the signal to the activation callback. Reaching the call at the end
            // would run OnFetchDone before the new values are read, and then a second time.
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
    // After a failed or pending fetch the fields keep their present values, and whoever waits on
    // OnFetchDone can still continue.
    fetchDone(*this);
}

void RemoteConfigControl::Store(RemoteConfigControl& self, const Key& k, const platform::ConfigValue& value) {
    const double v = value.DoubleValue();
    if (k.rule == Rule::Switch) {
        if (std::isnan(v)) {
            engine::Log::Errorf("Remote value {} = \"{}\" rejected: not a switch", k.name, value.text);
            return;
        }
        // Any number except 0 turns the switch on, so 0.5 and -1 both count as on.
        self.*k.flag = v != 0;
        return;
    }
    // Seconds above a day are as wrong as a number that does not fit; low ones are raised below.
    const double hi = k.rule == Rule::Any ? 2147483647.0 : 86400.0;
    // The range is checked before the cast because converting an out-of-range double to int is
    // undefined behaviour. The test sees the untruncated value, so 86400.5 is rejected for a Timer
    // key.
    if (!std::isfinite(v) || v < -2147483648.0 || v > hi) {
        engine::Log::Errorf("Remote value {} = \"{}\" rejected: not a number in range", k.name, value.text);
        return;
    }
    int n = static_cast<int>(std::trunc(v));
    // For Rule::Any the floor is n itself, so the check below cannot fire. A Timer value of 0
    // becomes 1, and an Interval value of -5 becomes 0.
    const int floor = k.rule == Rule::Timer                                   ? 1
                      : (k.rule == Rule::Interval || k.rule == Rule::Seconds) ? 0
                                                                              : n;
    if (n < floor) {
        engine::Log::Errorf("Remote value {} = {} raised to {}", k.name, n, floor);
        n = floor;
    }
    self.*k.number = n;
}

void RemoteConfigControl::RefrectProperties() {
    for (const Key& k : kTable) Store(*this, k, platform::Sdk::RemoteConfig().GetValue(k.name));
    // Saving follows the whole loop, so a key whose remote value was rejected is written back with
    // the value its field already held.
    SaveData();
    isDataFetched = true;
}

int RemoteConfigControl::ValueOf(const std::string& key) const {
    for (const Key& k : kTable)
        if (key == k.name) return k.number ? this->*k.number : (this->*k.flag ? 1 : 0);
    // An unknown key gives 0, which the caller cannot tell apart from a known key set to 0 or off.
    return 0;
}
