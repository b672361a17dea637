#include "game/services/AppOpenAdManager.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/services/AdsManager.h"
#include "game/services/GoogleMobileAdsManager.h"
#include "game/services/RemoteConfigControl.h"

ENGINE_REGISTER_COMPONENT(AppOpenAdManager)

KeptInstance<AppOpenAdManager> AppOpenAdManager::instance;
bool AppOpenAdManager::ResumeFromAds = false;
static engine::StaticResetRegistrar resetAppOpen([] { AppOpenAdManager::ResumeFromAds = false; });

void AppOpenAdManager::Awake() {
    instance.Claim(*this);
}

void AppOpenAdManager::OnDestroy() {
    instance.Release(*this);
}

void AppOpenAdManager::ShowAdIfAvailable(std::function<void()> actionDone) {
    // The continuation is moved out before it runs, so it can never run twice.
    auto done = [slot = std::make_shared<std::function<void()>>(std::move(actionDone))] {
        std::function<void()> fn = std::move(*slot);
        *slot = nullptr;
        if (fn) fn();
    };
    if (AdsManager::instance && AdsManager::instance->isDebug) {
        done();
        return;
    }
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    int appOpenAds = rc ? rc->appOpenAds : 1;
    int aoaFormat = rc ? rc->aoa_format : 1;
    if (appOpenAds == 0) {
        if (rc) rc->isStart = false;
        done();
        return;
    }
    if (aoaFormat == 1) {
        GoogleMobileAdsManager* admob = GoogleMobileAdsManager::instance.Get();
        if (!admob || !admob->IsSplashReady()) {
            engine::Log::Error("Splash Interstitial ad is not ready yet.");
            done();
            return;
        }
        // The AdMob layer runs `done` when the splash interstitial closes or fails to show.
        admob->ShowSplashAdInter(done);
        return;
    }
    if (!_appOpenLoaded || _showingAd) {
        done();
        return;
    }
    // The app-open ad itself is loaded by the return-to-app layer, which this build does not
    // have yet; until then none is ever loaded and the branch above always continues.
    done();
}
