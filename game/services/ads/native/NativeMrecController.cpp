/*
 * Serves several screen positions with a single ad slot. The show methods differ only in the
 * anchor they give ShowAt, which checks the remote switch and the references before it moves and
 * enables the slot. Hiding ignores the switch, so a slot already on screen can still be removed
 * after the switch goes off.
 */
#include "game/services/ads/native/NativeMrecController.h"

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/ads/boot/AppOpenAdManager.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/remote/RemoteConfigControl.h"

ENGINE_REGISTER_COMPONENT(NativeMrecController)

namespace {
// Without a remote config instance the rectangle counts as allowed.
bool ShowMrec() {
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    return rc ? rc->show_mrec : true;
}
}  // namespace

void NativeMrecController::Fields(engine::FieldVisitor& v) {
    v.Field("_nativeAd", _nativeAd);
    v.Field("_tfBottom", _tfBottom);
    v.Field("_tfLeft", _tfLeft);
    v.Field("_tfCenter", _tfCenter);
    v.Field("_tfCustom", _tfCustom);
}

void NativeMrecController::Initiate() {
    if (NativeAdsAdOnce* slot = _nativeAd.Get()) slot->GetNode().SetActive(false);
}

void NativeMrecController::ShowAt(const engine::Ref<engine::Node>& anchor) {
    if (!ShowMrec()) return;
    NativeAdsAdOnce* slot = _nativeAd.Get();
    engine::Node* to = anchor.Get();
    if (!slot || !to) {
        engine::Log::Error("NativeMrecController: the slot or its anchor is not set");
        return;
    }
    // Moved before it is enabled, so it does not appear at the previous anchor. The position is
    // copied once: the slot does not follow an anchor that moves later.
    slot->GetNode().Transform().SetPosition(to->Transform().position());
    slot->GetNode().SetActive(true);
}

void NativeMrecController::ShowMRECsBottom() {
    engine::Log::Info("show bottom");
    ShowAt(_tfBottom);
    engine::Log::Info("show bottom");
}

void NativeMrecController::ShowMRECsCenter() {
    ShowAt(_tfCenter);
}

void NativeMrecController::ShowMRECsLeft() {
    ShowAt(_tfLeft);
}

void NativeMrecController::ShowMRECCustom() {
    ShowAt(_tfCustom);
}

void NativeMrecController::HideMRECs() {
    engine::Log::Error("================== HideMRECs");
    if (NativeAdsAdOnce* slot = _nativeAd.Get()) slot->GetNode().SetActive(false);
    // Cleared even when no slot is set.
    AppOpenAdManager::ResumeFromAds = false;
}

void NativeMrecController::HideMRECsAndShowBanner() {
    HideMRECs();
    if (AdsManager* ads = AdsManager::instance.Get()) ads->ShowBanner();
}
