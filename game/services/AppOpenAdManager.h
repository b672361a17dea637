#pragma once
// AppOpenAdManager: the boot ad (the splash interstitial or the app-open ad, chosen by aoa_format)
// and the same ad when the player comes back to the app.
//
// ShowAdIfAvailable(actionDone): actionDone runs exactly once. At once with the ad layer's debug
// switch; when appOpenAds is 0 (RemoteConfigControl's isStart is then cleared too); when
// aoa_format is 1 and no splash interstitial is ready ("Splash Interstitial ad is not ready yet."
// at error level); when aoa_format is not 1 and no app-open ad is loaded or one is showing.
// Otherwise when the shown ad closes or fails to show. The splash interstitial is the AdMob
// layer's (GoogleMobileAdsManager); the app-open ad is not loaded by this build yet.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "game/framework/KeptInstance.h"

class AppOpenAdManager : public engine::Component {
    ENGINE_COMPONENT(AppOpenAdManager, "AppOpenAdManager")
public:
    static KeptInstance<AppOpenAdManager> instance;
    // Set while a mediation ad is up, so coming back from it shows no app-open ad; cleared 2 s
    // after the medium rectangle hides (AdsManager::HideMRECs).
    static bool ResumeFromAds;

    // True during start-up; while true no ad shows when the player returns to the app. The game
    // flow clears it first thing in the boot ad's continuation.
    bool isStart = true;

    void Awake() override;
    void OnDestroy() override;

    void ShowAdIfAvailable(std::function<void()> actionDone);

    bool IsAppOpenLoaded() const { return _appOpenLoaded; }
    bool IsShowingAd() const { return _showingAd; }

private:
    bool _appOpenLoaded = false;
    bool _showingAd = false;
};
