#pragma once
// NativeMRECControl: a native ad shown as a medium rectangle. RequestAd() loads one from its own
// native medium-rectangle unit (the published test native unit in a development build, else
// ProductionID); a failure requests again after 2^min(3, temp) s of real time (temp starts at 1:
// 4, 8, 8 ...). ShowMREC(parent) makes a view from the _nativeMREC template under `parent` when an
// ad is loaded and shows the ad in it (each loaded ad once); HideMREC() destroys the current view.
// Nothing in the game makes the first request.

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "game/services/ads/native/NativeMREC.h"
#include "platform/sdk/AdMobService.h"

class NativeMRECControl : public engine::Component {
    ENGINE_COMPONENT(NativeMRECControl, "NativeMRECControl")
public:
    std::string ID_TIER_1;  // kept in the scene data, not read
    std::string ProductionID = "ca-app-pub-0000000000000000/1000000009";
    std::shared_ptr<platform::NativeAd> ad;
    bool nativeLoaded = false;
    int temp = 1;
    bool isOpenNativeAds = false;
    float timeOffset = 0;
    std::string _nativeMREC;  // the view template
    engine::Ref<NativeMREC> _nativeMRECCahe;

    void Fields(engine::FieldVisitor& v) override;

    void RequestAd();
    void ShowMREC(engine::Node* parent);
    void HideMREC();

private:
    void OnLoaded(std::shared_ptr<platform::NativeAd> loaded, const platform::AdError* error);
    engine::Task RetryAfter(double seconds);
    std::string _unit;
};
