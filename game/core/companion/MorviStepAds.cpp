/*
 * Offers a bonus through a shared ad screen and turns the player's answer into one of two event
 * lists. ShowItem subscribes to the screen's class-wide events, and either answer runs its list,
 * hides the screen and unsubscribes again. A class-wide flag remembers an accepted offer and turns
 * later requests straight into the refusal list.
 */
#include "game/core/companion/MorviStepAds.h"

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "game/shell/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(MorviStepAds)

bool MorviStepAds::IsUsed = false;
// The flag is static and outlives every component, so a static reset has to clear it as well as
// Awake.
static engine::StaticResetRegistrar resetMorviStepAds([] { MorviStepAds::IsUsed = false; });

void MorviStepAds::Fields(engine::FieldVisitor& v) {
    v.Field("Character", Character);
    v.Field("_adsIconSprite", _adsIconSprite);
    v.Field("OnAdsClick", OnAdsClick);
    v.Field("OnCloseClick", OnCloseClick);
    v.Method("ShowItem", &MorviStepAds::ShowItem);
}

void MorviStepAds::Awake() {
    if (UIManager* ui = UIManager::Instance()) _screenAdsTool = ui->GetScreen<UIScreenAdsTool>();
    if (!_screenAdsTool) engine::Log::Error("MorviStepAds: screen UIScreenAdsTool is not registered");
    if (IsUsed) IsUsed = false;
}

void MorviStepAds::OnDestroy() {
    // The accept and refuse lists belong to the screen class, not to this component, so its
    // handlers must be taken out before it goes.
    Unsubscribe();
}

void MorviStepAds::ShowItem() {
    if (IsUsed) {
        OnCloseClick.Invoke();
        return;
    }
    UIScreenAdsTool* screen = _screenAdsTool.Get();
    if (!screen) {
        // Without the offer screen nobody could ever answer; the caller gets its refusal path.
        engine::Log::Error("MorviStepAds: no ad-offer screen; the offer counts as refused");
        OnCloseClick.Invoke();
        return;
    }
    screen->LoadSprite(_adsIconSprite);
    screen->OnShow();
    // A second ShowItem while the offer is up keeps a single pair of subscriptions, so the answer
    // still runs one list once.
    Unsubscribe();
    // Subscribed only while an offer is up: the events are class-wide, so a component that stayed
    // subscribed would also react to answers meant for another one.
    UIScreenAdsTool::OnAcceptWatchAds.Add(this, &MorviStepAds::OnAcceptWatchAds);
    UIScreenAdsTool::OnRefuseWatchAds.Add(this, &MorviStepAds::OnRefuseWatchAds);
    _offering = true;
}

void MorviStepAds::OnAcceptWatchAds() {
    OnAdsClick.Invoke();
    HideScreen();
    Unsubscribe();
    // Set last, so listeners of OnAdsClick still read false while they run.
    IsUsed = true;
}

void MorviStepAds::OnRefuseWatchAds() {
    OnCloseClick.Invoke();
    HideScreen();
    Unsubscribe();
}

void MorviStepAds::HideScreen() {
    if (UIScreenAdsTool* screen = _screenAdsTool.Get()) screen->OnHide();
}

void MorviStepAds::Unsubscribe() {
    UIScreenAdsTool::OnAcceptWatchAds.Remove(this, &MorviStepAds::OnAcceptWatchAds);
    UIScreenAdsTool::OnRefuseWatchAds.Remove(this, &MorviStepAds::OnRefuseWatchAds);
    _offering = false;
}
