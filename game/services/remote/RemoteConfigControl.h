#pragma once
// RemoteConfigControl: the twelve advertising settings the remote-configuration service can change
// without a release. Readers read the public fields of `instance` when they need them; nothing
// subscribes to changes.
//
// Timeline of the values in a run:
//   wake                the values below ("before the cache": time_load_startapp 9, ...)
//   InitializeFirebase  LoadData: the cached values, each key absent from the cache at its cache
//                       default (time_load_startapp 6); they become the service's defaults; fetch
//   fetch succeeded     the fetched values are activated, and read back once the activation has
//                       completed (not before: a read before it would still see the old values);
//                       SaveData caches all twelve keys
//   throttled / failed / pending / cancelled: values and cache unchanged
// OnFetchDone is raised after every completed fetch, whatever its outcome (after the read-back
// for a successful one).
//
// Remote numbers are checked as they are read back: a value that is not a finite number, or lies
// outside a whole 32-bit number (the seconds keys: outside 0 .. 86400), is rejected and the field
// keeps its value; the timers of the collapsible rectangle (collap_life_time,
// time_refresh_collap_banner, collap_capping) are raised to at least 1 s and the interval
// (ads_interval) to at least 0. Every rejection and every clamp is logged at error level. Numbers
// are truncated toward zero (40.9 -> 40, -1.5 -> -1); the two switches are on for any non-zero
// number or "true".

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "game/framework/singletons/KeptInstance.h"
#include "platform/sdk/RemoteConfigService.h"

class RemoteConfigControl : public engine::Component {
    ENGINE_COMPONENT(RemoteConfigControl, "RemoteConfigControl")
public:
    static KeptInstance<RemoteConfigControl> instance;

    std::function<void()> OnFetchDone;
    bool isDataFetched = false;
    int appOpenAds = 1;
    int time_load_startapp = 9;
    int ads_interval = 25;
    int collap_on_off = 1;
    int collap_capping = 30;
    int native_ads_on_off = 1;
    bool isStart = true;
    bool isShowBanner = true;
    bool native_inter_on_off = true;
    bool show_mrec = true;
    int collap_life_time = 5;
    int time_refresh_collap_banner = 25;
    bool isFirebaseInitialized = false;
    int inter_format = 2;
    int aoa_format = 1;
    platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;

    // The twelve keys, in the order of the service's defaults.
    static constexpr int kKeyCount = 12;
    static const char* const kKeys[kKeyCount];

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // Called by FirebaseManager once the dependencies are available.
    void InitializeFirebase();
    void LoadData();
    void SaveData();
    void FetchDataAsync();
    void FetchComplete(platform::FetchTaskStatus task);
    void RefrectProperties();
    // A key's value as it is cached (switches as 1/0); 0 for a key that is none of the twelve.
    int ValueOf(const std::string& key) const;

    // A remote text read as a decimal number: an optional sign, digits with an optional fraction
    // (or a fraction alone) and an optional exponent, with blanks allowed on both sides. Anything
    // else (hexadecimal, "inf", "nan", "true", two numbers, a number too large for a double) is
    // none.
    static std::optional<double> ReadDecimal(const std::string& text);

private:
    // How a remote number is judged before it reaches its field.
    enum class Rule { Any, Seconds, Interval, Timer, Switch };
    struct Key {
        const char* name;
        Rule rule;
        int RemoteConfigControl::*number;  // null for the switches
        bool RemoteConfigControl::*flag;
        int cacheDefault;
    };
    static const Key kTable[kKeyCount];
    static void Store(RemoteConfigControl& self, const Key& k, const platform::ConfigValue& v);
};
