#include "game/services/RemoteConfigControl.h"

#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

ENGINE_REGISTER_COMPONENT(RemoteConfigControl)

KeptInstance<RemoteConfigControl> RemoteConfigControl::instance;

const char* const RemoteConfigControl::kKeys[12] = {
    "appOpenAds",     "time_load_startapp",  "ads_interval",     "collap_on_off",
    "collap_capping", "native_ads_on_off",   "collap_life_time", "time_refresh_collap_banner",
    "show_mrec",      "native_inter_on_off", "inter_format",     "aoa_format",
};

void RemoteConfigControl::Awake() {
    // The first holder serves the whole run and survives scene loads; a later one removes itself.
    if (!instance.Claim(*this)) return;
    LoadCachedValues();
}

void RemoteConfigControl::OnDestroy() { instance.Release(*this); }

int* RemoteConfigControl::ValueOf(const std::string& key) {
    int* slots[12] = {&appOpenAds,     &time_load_startapp,  &ads_interval,     &collap_on_off,
                      &collap_capping, &native_ads_on_off,   &collap_life_time, &time_refresh_collap_banner,
                      &show_mrec,      &native_inter_on_off, &inter_format,     &aoa_format};
    for (int i = 0; i < 12; ++i)
        if (key == kKeys[i]) return slots[i];
    return nullptr;
}

void RemoteConfigControl::LoadCachedValues() {
    for (const char* key : kKeys)
        if (engine::Prefs::HasKey(key)) *ValueOf(key) = engine::Prefs::GetInt(key, *ValueOf(key));
}
