#pragma once
// Firebase Remote Config (with the Firebase dependency check) as the game uses it.
//
// Values: defaults handed in by the game, fetched values (held by the service after a successful
// fetch) and active values; GetValue reads the active value, else the default, else a static
// empty value. A fetch does not change what GetValue returns: only the activation does.

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavilableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* ToString(DependencyStatus s);
// The status of a name; UnavailableOther for an unknown one.
DependencyStatus DependencyStatusFromName(const std::string& name);

enum class ValueSource { StaticValue, RemoteValue, DefaultValue };

// A value as the service hands it out: the text it holds, converted on request.
struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::StaticValue;

    // NaN when the text is not a number ("true"/"false" are 1/0).
    double DoubleValue() const;
    // "true"/"false", or a number (any non-zero number is true); false for other texts.
    bool BooleanValue() const;
    bool IsNumber() const { return !std::isnan(DoubleValue()); }
};

enum class FetchTaskStatus { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    LastFetchStatus Status = LastFetchStatus::Pending;
    FetchFailureReason FailureReason = FetchFailureReason::Invalid;
    std::string FetchTime;         // the last successful fetch, "YYYY-MM-DD hh:mm:ss"
    std::string ThrottledEndTime;  // when a throttled client may fetch again
};

using ConfigDefault = std::pair<std::string, std::string>;  // key, value as text ("1", "true")

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetDefaults(const std::vector<ConfigDefault>& defaults) = 0;
    virtual void Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskStatus)> done) = 0;
    virtual void Activate(std::function<void(bool activated)> done) = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual ConfigInfo Info() const = 0;
};

}  // namespace platform
