/*
 * Fills a view from one loaded native ad and reports the revenue it earns. ShowAd keeps the ad,
 * has the NativeAds views filled from it, hooks its paid event, and picks a layout from the height
 * of the image texture. The paid handler runs later on the main thread and takes the unit id from
 * this component.
 */
#include "game/services/ads/native/NativeMREC.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/analytics/AdImpressionRecord.h"
#include "game/services/common/MainThread.h"

ENGINE_REGISTER_COMPONENT(NativeMREC)

void NativeMREC::Fields(engine::FieldVisitor& v) {
    v.Field("nativeAds", nativeAds);
    v.Field("_verticalMask", _verticalMask);
    v.Field("_horizontalMask", _horizontalMask);
    v.Field("_verticalBigImage", _verticalBigImage);
}

void NativeMREC::ShowAd(std::shared_ptr<platform::NativeAd> adNative, const std::string& adId) {
    if (!adNative) return;
    _adNative = std::move(adNative);
    _adId = adId;
    platform::NativeAd& ad = *_adNative;
    if (NativeAds* views = nativeAds.Get()) views->Fill(ad);

    // The handler is stored in the ad itself, so capturing a shared pointer would form a cycle and
    // keep the ad alive for good.
    std::weak_ptr<platform::NativeAd> weak = _adNative;
    ad.OnPaidEvent = OnMainThread(this, [weak](NativeMREC& self, const platform::AdValue& value) {
        auto a = weak.lock();
        if (!a) return;
        const platform::ResponseInfo info = a->GetResponseInfo();
        AdImpressionRecord r;
        r.adPlatform = info.MediationAdapterClassName;
        r.adSource = info.LoadedAdSourceName;
        r.adUnitName = self._adId;
        r.adFormat = "MREC_NATIVE";
        // 2,500 micros are recorded as 0.0025 of the reported currency.
        r.value = AdImpressionRecord::FromMicros(value.Value);
        r.currency = value.CurrencyCode;
        r.monetizationNetwork = info.LoadedAdSourceName;
        r.mediationNetwork = platform::MediationNetwork::GoogleAdMob;
        r.Send();
    });

    auto image = NativeAds::CreativeTexture(ad.GetImageTexture());
    // The paid handler is already set, so an ad without an image still reports revenue.
    if (!image) return;
    engine::Log::Error("===== HEIGHT " + std::to_string(image->height));
    const bool vertical = image->height == kVerticalImageHeight;
    if (engine::Node* mask = _verticalMask.Get()) mask->SetActive(vertical);
    if (engine::Node* mask = _horizontalMask.Get()) mask->SetActive(!vertical);
    engine::RawImage* target = vertical          ? _verticalBigImage.Get()
                               : nativeAds.Get() ? nativeAds->bigImage.Get()
                                                 : nullptr;
    if (!target) return;
    target->SetTexture(image);
    ad.RegisterView("image", target->GetNode().Name());
}
