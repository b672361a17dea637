#include "game/services/AppOpenAdManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/services/AdsManager.h"
#include "game/services/ConsentGate.h"
#include "game/services/RemoteConfigControl.h"

ENGINE_REGISTER_COMPONENT(AppOpenAdManager)

engine::Ref<AppOpenAdManager> AppOpenAdManager::instance;
bool AppOpenAdManager::ResumeFromAds = false;
static engine::StaticResetRegistrar resetAppOpen([] {
    AppOpenAdManager::instance.Reset();
    AppOpenAdManager::ResumeFromAds = false;
});

void AppOpenAdManager::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(NodePtr());
        return;
    }
    instance = this;
    engine::World::Get().DontDestroyOnLoad(NodePtr());
}

void AppOpenAdManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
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
        if (!_splashReady) {
            engine::Log::Error("Splash Interstitial ad is not ready yet.");
            done();
            return;
        }
    } else if (!_appOpenLoaded || _showingAd) {
        done();
        return;
    }
    // Consent gate: no ad is shown (or asked for) before consent is decided; the boot ad does not
    // wait for it.
    if (!ConsentGate::IsDecided()) {
        done();
        return;
    }
    // A ready ad is shown by the AdMob layer, which calls `done` when it closes or fails to show;
    // no ad can be ready before that layer exists, so this point is not reached yet.
    done();
}
