#pragma once
// NativeMrecController: moves one native-ad slot (_nativeAd) between anchor points as a medium
// rectangle. Initiate() hides the slot; each show, when remote show_mrec is on, moves the slot's
// object to its anchor and shows it; HideMRECs() hides it and clears
// AppOpenAdManager::ResumeFromAds; HideMRECsAndShowBanner() also shows the MAX banner.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/framework/singletons/MonoSingleton.h"
#include "game/services/ads/native/NativeAdsAdOnce.h"

class NativeMrecController : public MonoSingleton<NativeMrecController> {
    ENGINE_COMPONENT(NativeMrecController, "NativeMrecController")
public:
    engine::Ref<NativeAdsAdOnce> _nativeAd;
    engine::Ref<engine::Node> _tfBottom;
    engine::Ref<engine::Node> _tfLeft;
    engine::Ref<engine::Node> _tfCenter;
    engine::Ref<engine::Node> _tfCustom;

    void Fields(engine::FieldVisitor& v) override;
    void Initiate() override;

    void ShowMRECsBottom();
    void ShowMRECsCenter();
    void ShowMRECsLeft();
    void ShowMRECCustom();
    void HideMRECs();
    void HideMRECsAndShowBanner();

private:
    // Moves the slot to `anchor` and shows it, when show_mrec is on.
    void ShowAt(const engine::Ref<engine::Node>& anchor);
};
