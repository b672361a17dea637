#pragma once
// RemoteConfigControl: the remote-configuration values the game reads, with their built-in
// defaults, cached in the preferences store under the same names as integers (the two on/off
// switches "show_mrec" and "native_inter_on_off" as 0/1).
//
// This holder reads the cached values when it wakes; fetching and activating the remote values is
// the Firebase layer's work and fills these same fields.

#include <string>

#include "engine/core/Component.h"
#include "engine/base/Ref.h"
#include "game/framework/KeptInstance.h"

class RemoteConfigControl : public engine::Component {
    ENGINE_COMPONENT(RemoteConfigControl, "RemoteConfigControl")
public:
    static KeptInstance<RemoteConfigControl> instance;

    int appOpenAds = 1;
    int time_load_startapp = 6;
    int ads_interval = 25;
    int collap_on_off = 1;
    int collap_capping = 30;
    int native_ads_on_off = 1;
    int collap_life_time = 5;
    int time_refresh_collap_banner = 25;
    int show_mrec = 1;
    int native_inter_on_off = 1;
    int inter_format = 2;
    int aoa_format = 1;
    // True during start-up; cleared with the boot ad's decision when appOpenAds is 0.
    bool isStart = true;

    void Awake() override;
    void OnDestroy() override;

    // Reads every cached value present in the preferences store over the current one.
    void LoadCachedValues();
    // The twelve keys, in the order above.
    static const char* const kKeys[12];
    int* ValueOf(const std::string& key);
};
