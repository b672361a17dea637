/*
 * Acts as a remote config client driven by the scenario. Values move through maps: a successful
 * Fetch fills _fetched, Activate copies that to _active, and GetValue looks in _active before
 * _defaults. Dependency checks, fetches and activations answer through Later, so their results
 * arrive by the scheduler and are dropped if Reset came first.
 */
#include "platform/sdk/RemoteConfigStandIn.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "platform/device/Device.h"
#include "platform/sdk/SdkContext.h"

namespace platform {

namespace {
// The order must match DependencyStatus, because both conversions use the index as the enum's
// value. Scenarios must use these exact spellings, "UnavilableMissing" included, or the name maps
// to UnavailableOther.
constexpr const char* kStatusNames[] = {
    "Available",           "UnavailableDisabled",   "UnavailableInvalid",
    "UnavilableMissing",   "UnavailablePermission", "UnavailableUpdaterequired",
    "UnavailableUpdating", "UnavailableOther",
};

// The scenario's JSON values as the texts the service holds.
std::string TextOf(const nlohmann::json& v) {
    // Strings skip dump(), which would wrap them in quotes and make "5" fail as a number. Other
    // values become their JSON text, such as true or 1.5.
    if (v.is_string()) return v.get<std::string>();
    return v.dump();
}
}  // namespace

const char* ToString(DependencyStatus s) {
    return kStatusNames[static_cast<int>(s)];
}

DependencyStatus DependencyStatusFromName(const std::string& name) {
    for (int i = 0; i < static_cast<int>(std::size(kStatusNames)); ++i)
        if (name == kStatusNames[i]) return static_cast<DependencyStatus>(i);
    return DependencyStatus::UnavailableOther;
}

double ConfigValue::DoubleValue() const {
    if (text == "true") return 1;
    if (text == "false") return 0;
    if (text.empty()) return std::numeric_limits<double>::quiet_NaN();
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(begin, &end);
    // The whole text must be a number: for "12abc" strtod stops at the "a", so the result is NaN.
    if (end == begin || *end != '\0') return std::numeric_limits<double>::quiet_NaN();
    return v;  // inf and out-of-range values pass through as they are: the reader judges them
}

bool ConfigValue::BooleanValue() const {
    double v = DoubleValue();
    // NaN compares unequal to 0, so without the first test a text like "abc" would count as true.
    return !std::isnan(v) && v != 0;
}

void RemoteConfigStandIn::Later(double seconds, std::function<void()> fn) {
    const int gen = _generation;
    _context.scheduler.After(seconds, _context.scenario.remote.thread, [this, gen, fn = std::move(fn)] {
        if (gen == _generation) fn();
    });
}

void RemoteConfigStandIn::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    const auto& list = _context.scenario.remote.dependency;
    // Each check takes the next entry and the last one repeats: with "UnavailableUpdating",
    // "Available", the first check gets the former and all later ones the latter. The empty case
    // is tested first because size() - 1 would wrap around.
    const std::string name = list.empty() ? "UnavailableOther" : list[std::min(_checks, list.size() - 1)];
    ++_checks;
    _recorder.Add("check_dependencies", "remote_config");
    const DependencyStatus status = DependencyStatusFromName(name);
    Later(kDependencySeconds, [this, status, done = std::move(done)] {
        _recorder.Add("dependencies", "remote_config", ToString(status));
        if (done) done(status);
    });
}

void RemoteConfigStandIn::SetDefaults(const std::vector<ConfigDefault>& defaults) {
    _recorder.Add("set_defaults", "remote_config", std::to_string(defaults.size()));
    // Each call replaces the whole set, and the last of any duplicate keys wins.
    _defaults.clear();
    for (const auto& [key, value] : defaults) _defaults[key] = value;
}

void RemoteConfigStandIn::Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskStatus)> done) {
    _recorder.Add("fetch", "remote_config", std::to_string(cacheExpirationSeconds));
    const RemoteConfigScenario& r = _context.scenario.remote;
    // Outcome and values are copied at the call, so changing the scenario during the delay doesn't
    // affect a fetch under way. The cache time is only recorded.
    const std::string outcome = r.fetch;
    std::map<std::string, std::string> values;
    for (const auto& [key, v] : r.values.items()) values[key] = TextOf(v);
    Later(r.fetchSeconds, [this, outcome, values = std::move(values), done = std::move(done)] {
        FetchTaskStatus task = FetchTaskStatus::Completed;
        const LocalDateTime now = Device::Clock().Now();
        if (outcome == "success") {
            _fetched = values;
            _hasFetched = true;
            _info.Status = LastFetchStatus::Success;
            _info.FetchTime = now.Format();
        } else if (outcome == "throttled") {
            task = FetchTaskStatus::Faulted;
            _info.Status = LastFetchStatus::Failure;
            _info.FailureReason = FetchFailureReason::Throttled;
            _info.ThrottledEndTime = now.AddSeconds(3600).Format();
        } else if (outcome == "failure") {
            task = FetchTaskStatus::Faulted;
            _info.Status = LastFetchStatus::Failure;
            _info.FailureReason = FetchFailureReason::Error;
        } else if (outcome == "pending") {
            // The task still counts as Completed here, so callers must read Info().Status too
            // before treating a fetch as successful.
            _info.Status = LastFetchStatus::Pending;
        } else {
            // Any other outcome cancels the task and leaves the info of the previous fetch in
            // place.
            task = FetchTaskStatus::Canceled;
        }
        _recorder.Add("fetched", "remote_config", outcome);
        if (done) done(task);
    });
}

void RemoteConfigStandIn::Activate(std::function<void(bool)> done) {
    _recorder.Add("activate", "remote_config");
    Later(_context.scenario.remote.activateSeconds, [this, done = std::move(done)] {
        // True when a fetch has succeeded since the last activation, even if its values are the
        // same. A second Activate without a new fetch reports false and keeps the active values.
        const bool changed = _hasFetched;
        if (_hasFetched) _active = _fetched;
        _hasFetched = false;
        _recorder.Add("activated", "remote_config", changed ? "true" : "false");
        if (done) done(changed);
    });
}

ConfigValue RemoteConfigStandIn::GetValue(const std::string& key) const {
    // An active value wins even when its text is empty. Activation replaces the whole map, so a
    // key absent from the newest fetch falls back to its default.
    if (auto it = _active.find(key); it != _active.end()) return {it->second, ValueSource::RemoteValue};
    if (auto it = _defaults.find(key); it != _defaults.end()) return {it->second, ValueSource::DefaultValue};
    return {"", ValueSource::StaticValue};
}

void RemoteConfigStandIn::Reset() {
    // Callbacks queued earlier now fail the check in Later, so an old fetch can't refill the
    // cleared maps.
    ++_generation;
    _recorder.Clear();
    _checks = 0;
    _defaults.clear();
    _fetched.clear();
    _hasFetched = false;
    _active.clear();
    _info = {};
}

}  // namespace platform
