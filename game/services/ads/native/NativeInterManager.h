#pragma once
// NativeInterManager: the native interstitial, the interstitial entry's choice with inter_format
// other than 1. One native ad is requested when the manager starts (no retry: after a failure every
// request goes to the MAX interstitial under "backfill_inter"); once loaded it is shown again at
// every native interstitial of the run, each time in a fresh view made from `_viewTemplate` under
// `_tfHolder` (this object when unset).
//
// ShowAds(actionShow): the time scale is 0 from the call until the completion, which sets it back
// to 1, runs actionShow (exactly once) and raises OnNativeShow(false). With native_inter_on_off off
// the completion-less path runs actionShow inside the call. Otherwise the collapsible rectangle
// collapses, OnNativeShow(true) is raised and the view shows until its close button, or the MAX
// backfill runs the completion when its request is over.
//
// A tap on the ad sets AppOpenAdManager::ResumeFromAds, the ad's close (the player is back) clears
// it, so coming back from the advertiser shows no return-to-app ad over the view.

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "game/framework/singletons/MonoSingleton.h"
#include "game/services/ads/native/NativeInter.h"
#include "platform/sdk/AdMobService.h"

class NativeInterManager : public MonoSingleton<NativeInterManager> {
    ENGINE_COMPONENT(NativeInterManager, "NativeInterManager")
public:
    // The native ad unit (a build setting; development builds use the test unit).
    std::string idNative = "ca-app-pub-0000000000000000/1000000006";
    engine::Ref<engine::Node> _tfHolder;
    engine::TemplateName _viewTemplate;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    void ShowAds(std::function<void()> actionShow);
    bool IsNativeInterReady() const { return _nativeLoaded; }
    NativeInter* CurrentView() const { return _nativeInter.Get(); }
    platform::NativeAd* LoadedAd() const { return _adNative.get(); }
    // Hands over a loaded ad (the loader's callback; tests).
    void OnNativeLoaded(std::shared_ptr<platform::NativeAd> ad);

private:
    void Request();

    bool _nativeLoaded = false;
    std::shared_ptr<platform::NativeAd> _adNative;
    engine::Ref<NativeInter> _nativeInter;
};
