// The remote-configuration values: any JSON object of key -> value text, held by the service as a
// fetch would leave them and read back into the advertising settings. Whatever the values, the
// settings stay within what the ad code can use.

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/JsonText.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "fuzz/FuzzSupport.h"
#include "game/services/remote/RemoteConfigControl.h"
#include "platform/sdk/Sdk.h"

namespace {

// An in-memory service whose callbacks run before the call returns, so no waiting or thread is
// involved. GetValue marks a missing key as StaticValue and a present one as RemoteValue, even
// when its text is empty.
class FixedValues : public platform::RemoteConfigService {
public:
    std::map<std::string, std::string> values;
    void CheckAndFixDependencies(std::function<void(platform::DependencyStatus)> done) override {
        done(platform::DependencyStatus::Available);
    }
    void SetDefaults(const std::vector<platform::ConfigDefault>&) override {}
    void Fetch(double, std::function<void(platform::FetchTaskStatus)> done) override {
        done(platform::FetchTaskStatus::Completed);
    }
    void Activate(std::function<void(bool)> done) override { done(true); }
    platform::ConfigValue GetValue(const std::string& key) const override {
        auto it = values.find(key);
        if (it == values.end()) return {"", platform::ValueSource::StaticValue};
        return {it->second, platform::ValueSource::RemoteValue};
    }
    platform::ConfigInfo Info() const override { return {}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Runs once per process: the service and the preferences folder are shared by all inputs, and
    // only the values change.
    static FixedValues* service = [] {
        fuzz::Quiet();
        const auto dir = std::filesystem::temp_directory_path() / "makeover-fuzz-remote-config";
        std::filesystem::create_directories(dir);
        engine::Prefs::Open(dir);
        auto impl = std::make_unique<FixedValues>();
        FixedValues* raw = impl.get();
        // Ownership moves to the Sdk; the raw pointer is kept so that later inputs can refill the
        // map.
        platform::Sdk::SetRemoteConfig(std::move(impl));
        return raw;
    }();
    nlohmann::json j;
    std::string error;
    if (!engine::ParseJson(fuzz::Text(data, size), j, error) || !j.is_object()) return 0;
    // Keys from the previous input must not linger, or a failure would not reproduce from its own
    // input alone.
    service->values.clear();
    // Strings are stored without their quotes and other values as JSON text: "5" and 5 both become
    // 5, and true becomes the word true.
    for (auto it = j.begin(); it != j.end(); ++it)
        service->values[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();

    // A new component for each input starts from its own defaults, not from fields the last input
    // set.
    engine::Node node("Remote");
    RemoteConfigControl* c = node.AddComponent<RemoteConfigControl>();
    c->RefrectProperties();
    // The limits are checked after the read, whether a field was overwritten or kept its default.
    for (int* seconds : {&c->time_load_startapp}) fuzz::Require(*seconds >= 0 && *seconds <= 86400);
    for (int* timer : {&c->collap_life_time, &c->time_refresh_collap_banner, &c->collap_capping})
        fuzz::Require(*timer >= 1);
    fuzz::Require(c->ads_interval >= 0);
    return 0;
}
