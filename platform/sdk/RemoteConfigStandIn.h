#pragma once
// The remote-configuration stand-in, scripted by the scenario's "remote_config":
//   dependency checks answer the listed statuses in order (the last repeats), 0.1 s after the call;
//   a fetch completes after fetchSeconds with the scripted outcome:
//     success   task completed, last status Success, the scenario "values" held as fetched
//     throttled task faulted, Failure / Throttled, throttled for an hour from the device clock
//     failure   task faulted, Failure / Error
//     pending   task completed, last status Pending (nothing new fetched)
//     canceled  task cancelled, the last status as it was
//   an activation makes the fetched values active after activateSeconds.
// Callbacks come on the scenario's thread. Records every call and answer.

#include <map>
#include <string>

#include "platform/sdk/RemoteConfigService.h"
#include "platform/sdk/SdkRecord.h"

namespace platform {

struct SdkContext;

class RemoteConfigStandIn : public RemoteConfigService {
public:
    static constexpr double kDependencySeconds = 0.1;

    explicit RemoteConfigStandIn(SdkContext& context) : _context(context) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetDefaults(const std::vector<ConfigDefault>& defaults) override;
    void Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskStatus)> done) override;
    void Activate(std::function<void(bool)> done) override;
    ConfigValue GetValue(const std::string& key) const override;
    ConfigInfo Info() const override { return _info; }

    SdkRecorder& Recorder() { return _recorder; }
    const std::map<std::string, std::string>& Defaults() const { return _defaults; }
    void Reset();

private:
    void Later(double seconds, std::function<void()> fn);

    SdkContext& _context;
    SdkRecorder _recorder;
    std::size_t _checks = 0;
    int _generation = 0;
    std::map<std::string, std::string> _defaults;
    std::map<std::string, std::string> _fetched;
    bool _hasFetched = false;
    std::map<std::string, std::string> _active;
    ConfigInfo _info;
};

}  // namespace platform
