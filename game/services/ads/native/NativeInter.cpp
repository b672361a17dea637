/*
 * Presents a loaded native ad as a full-screen view and reports its revenue. SetNative must come
 * first: it fills the shared slots, attaches the revenue handler, picks one of two picture layouts
 * and activates the view. Closing then passes control back through OnShowCompleted, and after that
 * starts the interval waits of both ad layers and tells the native listener that the view is gone.
 */
#include "game/services/ads/native/NativeInter.h"

#include "engine/ui/RawImage.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/services/ads/admob/GoogleMobileAdsManager.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/ads/native/NativeListener.h"
#include "game/services/analytics/AdImpressionRecord.h"
#include "platform/sdk/AdLayout.h"
#include "platform/sdk/Sdk.h"

ENGINE_REGISTER_COMPONENT(NativeInter)

void NativeInter::Fields(engine::FieldVisitor& v) {
    v.Field("_closeBtn", _closeBtn);
    v.Field("nativeAds", nativeAds);
    v.Field("_verticalMask", _verticalMask);
    v.Field("_horizontalMask", _horizontalMask);
    v.Field("_verticalBigImage", _verticalBigImage);
    v.Field("_timerNativeInterCount", _timerNativeInterCount);
}

void NativeInter::Start() {
    if (engine::Button* close = _closeBtn.Get()) close->onClick.AddListener(this, &NativeInter::OnCloseAd);
    // The countdown's object is activated only here, so its time starts with the view and not
    // before.
    if (TimerNativeInterCount* timer = _timerNativeInterCount.Get()) timer->GetNode().SetActive(true);
}

void NativeInter::SetNative(std::shared_ptr<platform::NativeAd> adNative, const std::string& adId) {
    // Sent before the null check, so a call without an ad is counted as well, although it fills
    // nothing and does not activate the view.
    platform::Sdk::Attribution().SendEvent("af_inters_displayed", {});
    _adNative = adNative;
    _adId = adId;
    if (!adNative) return;
    if (NativeAds* slots = nativeAds.Get()) slots->Fill(*adNative);
    // One handler per ad, set again at every show: each paid event sends one record.
    std::weak_ptr<platform::NativeAd> weak = adNative;
    // The ad owns this handler, so the handler holds the ad only weakly; a shared pointer here
    // would make the ad keep itself alive. If the ad has gone, the event is ignored. Exceptions
    // are logged inside, so none derived from std::exception gets out into the SDK's call.
    adNative->OnPaidEvent = [weak, adId](const platform::AdValue& value) {
        try {
            auto ad = weak.lock();
            if (!ad) return;
            const platform::ResponseInfo info = ad->GetResponseInfo();
            AdImpressionRecord r;
            r.adPlatform = info.MediationAdapterClassName;
            r.adSource = info.LoadedAdSourceName;
            r.adUnitName = adId;
            r.adFormat = "NATIVE_INTER";
            r.value = AdImpressionRecord::FromMicros(value.Value);
            r.currency = value.CurrencyCode;
            r.monetizationNetwork = info.LoadedAdSourceName;
            r.mediationNetwork = platform::MediationNetwork::GoogleAdMob;
            r.Send();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Native interstitial revenue: ") + e.what());
        }
    };
    const std::vector<platform::NativeImage> images = adNative->GetImageTextures();
    if (!images.empty()) {
        const platform::NativeImage& image = images.front();
        engine::Log::Info("===== HEIGHT " + std::to_string(image.Height));
        // Only the first image decides: a height of 512 turns the vertical mask on and the
        // horizontal one off, while 627 does the reverse. The picture then goes to the target of
        // that layout only: a sprite for the vertical one, or the texture of the slots' bigImage,
        // which Fill leaves alone, for the horizontal one.
        const bool vertical = image.Height == kVerticalImageHeight;
        if (engine::Node* n = _verticalMask.Get()) n->SetActive(vertical);
        if (engine::Node* n = _horizontalMask.Get()) n->SetActive(!vertical);
        if (vertical) {
            if (engine::Image* target = _verticalBigImage.Get())
                target->SetSprite(engine::SpriteName{image.Texture});
        } else if (engine::RawImage* target = nativeAds ? nativeAds->bigImage.Get() : nullptr) {
            target->SetTexture(NativeAds::CreativeTexture(image.Texture));
        }
    }
    // Activated last, when the slots and the layout are already set.
    GetNode().SetActive(true);
}

void NativeInter::OnCloseAd() {
    // A second tap on the close button as the view goes away (it sits over the level's Home
    // button) does not reach the game under it.
    if (engine::Button* close = _closeBtn.Get())
        engine::Input::SwallowPressesIn(close->GetNode().Transform().WorldBounds(),
                                        platform::kCloseGraceSeconds);
    // Raised before the view is hidden. For a view made by NativeInterManager this restores the
    // time scale and runs the caller's callback, so that callback still finds the view active and
    // the interval waits not yet started.
    if (OnShowCompleted.Count() > 0) OnShowCompleted.Raise();
    GetNode().SetActive(false);
    if (GoogleMobileAdsManager* admob = GoogleMobileAdsManager::instance.Get()) {
        // Reset before the wait begins, so the interval counts as not done from the moment of
        // closing.
        admob->doneAdsInterval = false;
        admob->WaitEndAdsInterval();
    }
    if (AdsManager* max = AdsManager::instance.Get()) max->SetAdsInterval();
    // NativeInterManager's completion has already raised the same false above, so listeners get it
    // twice for one close and must accept the repeat.
    if (NativeListener* listener = NativeListener::Instance()) listener->RaiseNativeShow(false);
}
