#pragma once
// NativeAdsLobbyScreen: the lobby's native-ad filler. While the lobby's canvas group is fully
// visible (alpha 1) it fills the first hidden native-ad tile of the lobby's ListItemNatives with a
// loaded native ad and shows it. Native ads are loaded by the AdMob layer once its SDK is wired in
// (it hands them over through OfferNativeAd); nothing in the shell calls this component.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"

class UIScreenLevelSelection;

class NativeAdsLobbyScreen : public engine::Component {
    ENGINE_COMPONENT(NativeAdsLobbyScreen, "NativeAdsLobbyScreen")
public:
    engine::Ref<UIScreenLevelSelection> _lobby;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;

    // A native ad is ready to be placed (the AdMob layer's call).
    void OfferNativeAd() { ++_loadedAds; }
    int LoadedAds() const { return _loadedAds; }

private:
    int _loadedAds = 0;
};
