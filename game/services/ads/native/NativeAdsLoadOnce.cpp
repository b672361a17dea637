/*
 * Loads a native ad at start and keeps it until its view is ready to take it. Requests and answers
 * both go through the main-thread dispatcher, and each posted step holds a Ref to the slot and
 * does nothing if the slot has gone by then. Update polls the conditions for showing every frame
 * and consumes the ad only when all of them hold, so an early ad waits and is not dropped.
 */
#include "game/services/ads/native/NativeAdsLoadOnce.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Dispatcher.h"
#include "game/services/ads/AdRetry.h"
#include "game/services/ads/AdUnitId.h"
#include "game/services/ads/boot/AppOpenAdManager.h"
#include "game/services/ads/native/NativeRetry.h"
#include "game/services/common/MainThread.h"
#include "game/services/consent/ConsentGate.h"
#include "game/services/remote/RemoteConfigControl.h"
#include "platform/sdk/Sdk.h"

ENGINE_REGISTER_COMPONENT(NativeAdsLoadOnce)

namespace {
// Without a remote config the switch counts as 1, that is, on.
int NativeSwitch() {
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    return rc ? rc->native_ads_on_off : 1;
}
}  // namespace

void NativeAdsLoadOnce::Fields(engine::FieldVisitor& v) {
    v.Field("ProductionID", ProductionID);
    v.Field("itemNativeAds", itemNativeAds);
    v.Field("canvasGroup", canvasGroup);
}

void NativeAdsLoadOnce::Start() {
    idNative = ChooseAdUnitId(ProductionID, platform::AdSlot::AdMobNative);
    RequestNativeAd();
}

void NativeAdsLoadOnce::RequestNativeAd() {
    engine::Dispatcher::Post([self = engine::Ref<NativeAdsLoadOnce>(this)] {
        if (NativeAdsLoadOnce* s = self.Get()) s->Request();
    });
}

void NativeAdsLoadOnce::Request() {
    // Checked when the posted step runs, not when the request was made. With any value but 1
    // nothing is loaded and no retry is scheduled, so the slot stays idle until RequestNativeAd is
    // called again.
    if (NativeSwitch() != 1) return;
    platform::Sdk::AdMob().LoadNative(
        idNative, ConsentGate::NewAdRequest(),
        [self = engine::Ref<NativeAdsLoadOnce>(this)](std::shared_ptr<platform::NativeAd> ad,
                                                      const platform::AdError* error) {
            // Every answer reaches the slot on the main thread, through the dispatcher.
            engine::Dispatcher::Post(
                [self, ad = std::move(ad), error = error ? std::optional(*error) : std::nullopt] {
                    // The error was copied into the posted step, because the callback's pointer
                    // may no longer be valid by now; here it becomes a pointer again, null when
                    // there was no error.
                    if (NativeAdsLoadOnce* s = self.Get()) s->OnLoaded(ad, error ? &*error : nullptr);
                });
        });
}

void NativeAdsLoadOnce::OnLoaded(std::shared_ptr<platform::NativeAd> ad, const platform::AdError* error) {
    if (!ad || error) {
        engine::Log::Error("Native ad failed to load: " + (error ? error->ToString() : std::string("no ad")));
        // Raised before the delay is worked out: the first failure takes temp from 1 to 2 and
        // waits 4 seconds, the second takes it to 3 and waits 8.
        ++temp;
        engine::StartTask(this, CallAfter(this, &NativeAdsLoadOnce::RequestNativeAd, NativeRetryDelay(temp)));
        return;
    }
    adNative = std::move(ad);
    nativeLoaded = true;
    // If a request is made after a success and fails, it counts from 0 again, so its first wait is
    // 2 seconds.
    temp = 0;
    adNative->OnAdClicked = OnMainThread(this, [](NativeAdsLoadOnce& self) {
        self.isOpenNativeAds = true;
        AppOpenAdManager::ResumeFromAds = true;
    });
    adNative->OnAdClosed = [self = engine::Ref<NativeAdsLoadOnce>(this)] {
        engine::Dispatcher::Post([self] {
            NativeAdsLoadOnce* s = self.Get();
            if (!s) return;
            s->isOpenNativeAds = false;
            s->timeOffset = 1;
            AppOpenAdManager::ResumeFromAds = false;
        });
    };
}

void NativeAdsLoadOnce::Update() {
    if (!nativeLoaded || NativeSwitch() != 1) return;
    engine::CanvasGroup* group = canvasGroup.Get();
    NativeAds* view = itemNativeAds.Get();
    // The comparison is exact: while the group is still fading, at 0.99 for example, the ad keeps
    // waiting. Returning here leaves nativeLoaded set, so the next frame tries again.
    if (!group || group->alpha() != 1.0f || !view) return;
    engine::Node* placeholder = view->load.Get();
    if (!placeholder || !placeholder->ActiveSelf()) return;
    // Cleared before the fill, so the ad goes into the view once even if the placeholder stays
    // active.
    nativeLoaded = false;
    view->Fill(*adNative);
    view->SetActive(true);
}
