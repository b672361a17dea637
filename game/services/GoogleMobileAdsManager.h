#pragma once
// GoogleMobileAdsManager: the one entry for interstitials (ShowAdUnit), placements "step",
// "home", "next_click", "replay_click", "home_click" and the fallback "backfill_inter".
//
// actionDone runs exactly once: at once with the ad layer's debug switch, when "done_ads" is not
// in the preferences store, when the interval flag is down ("miss time"), when
// native_inter_on_off is off on the native path, or when no ad of the chosen kind is ready;
// otherwise when the shown interstitial closes. The ads are loaded by the AdMob and mediation
// layers when their SDKs are wired in; until then none is ready and the continuation runs at once.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/base/Ref.h"
#include "game/framework/KeptInstance.h"

class GoogleMobileAdsManager : public engine::Component {
    ENGINE_COMPONENT(GoogleMobileAdsManager, "GoogleMobileAdsManager")
public:
    static KeptInstance<GoogleMobileAdsManager> instance;

    void Awake() override;
    void OnDestroy() override;

    void ShowAdUnit(std::function<void()> actionDone, const std::string& position,
                    std::function<void(bool)> hasAd = nullptr, bool ignore_ads_interval = false);

    // Up while an interstitial may show; the ad layer lowers it for ads_interval seconds after one.
    bool CanShowByInterval() const { return _intervalUp; }

private:
    bool _intervalUp = true;
    bool _nativeInterLoaded = false;
    bool _admobInterLoaded = false;
};
