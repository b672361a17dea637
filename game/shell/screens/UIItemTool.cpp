/*
 * Turns the slot's state into pictures, and button taps into the class-wide OnClick event.
 * LoadConfig supplies the icon; UpdateState sets which parts show and whether the button reacts.
 * The button listener is added in OnEnable and removed in OnDisable. A tap reaches OnClick through
 * the ad manager's continuation, or directly when there is no such manager.
 */
#include "game/shell/screens/UIItemTool.h"

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/ads/admob/GoogleMobileAdsManager.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/ui/UIHelper.h"

ENGINE_REGISTER_COMPONENT(UIItemTool)

engine::Event<int> UIItemTool::OnClick;
// OnClick is static and outlives the slots, so its listeners are cleared by a static reset and not
// by a slot.
static engine::StaticResetRegistrar resetUIItemToolOnClick([] { UIItemTool::OnClick.Clear(); });

namespace {
void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* i = image.Get()) i->GetNode().SetActive(shown);
}
}  // namespace

void UIItemTool::Fields(engine::FieldVisitor& v) {
    v.Field("_id", _id);
    v.Field("_iconImage", _iconImage);
    v.Field("_frameImage", _frameImage);
    v.Field("_checkMarkImage", _checkMarkImage);
    v.Field("_mainButton", _mainButton);
    v.Field("_frameNormalBackground", _frameNormalBackground);
    v.Field("_doneBackground", _doneBackground);
    v.Field("_lockImage", _lockImage);
}

void UIItemTool::OnEnable() {
    if (engine::Button* b = _mainButton.Get()) b->onClick.AddListener(this, &UIItemTool::OnItemClick);
}

void UIItemTool::OnDisable() {
    if (engine::Button* b = _mainButton.Get()) b->onClick.RemoveListener(this, &UIItemTool::OnItemClick);
}

void UIItemTool::LoadConfig(const engine::SpriteName& iconSprite) {
    engine::Image* icon = _iconImage.Get();
    if (!icon) return;
    icon->SetSprite(iconSprite);
    // Sizing follows SetSprite because the native size comes from the picture, and the fit then
    // starts from that size.
    icon->SetNativeSize();
    UIHelper::FitToParentWithOffset(&icon->Transform(), 40);
}

void UIItemTool::UpdateState(ToolState state) {
    _state = state;
    const bool done = state == ToolState::Done;
    if (engine::Image* frame = _frameImage.Get())
        frame->SetSprite(done ? _doneBackground : _frameNormalBackground);
    SetShown(_iconImage, !done);
    SetShown(_checkMarkImage, done);
    SetShown(_lockImage, state == ToolState::Locked);
    if (engine::Button* b = _mainButton.Get()) b->SetInteractable(state == ToolState::Unlocked);
}

void UIItemTool::PlayShowCaseAnimation() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Item_Scale);
    SetShown(_lockImage, false);
    engine::Image* icon = _iconImage.Get();
    // Without an icon there is no tween to complete, so the lock hidden above is put back at once.
    if (!icon) {
        SetShown(_lockImage, true);
        return;
    }
    // The callback gets a copied Ref and not this, so a lock image destroyed during the punch
    // resolves to null and SetShown skips it.
    engine::Ref<engine::Image> lock = _lockImage;
    engine::Tween::PunchScale(&icon->Transform(), {0.1f, 0.1f, 0}, 0.5f, 10, 1).OnComplete([lock] {
        SetShown(lock, true);
    });
}

void UIItemTool::OnItemClick() {
    if (_id == 3) {
        if (AdsManager* ads = AdsManager::instance.Get())
            ads->SetDone();
        else
            engine::Log::Error("UIItemTool: no AdsManager; \"done_ads\" not set");
    }
    // The id is copied because the continuation may run later, when this slot may be gone; OnClick
    // is static, so the lambda needs nothing else from the slot.
    const int id = _id;
    auto raise = [id] { OnClick.Raise(id); };
    if (GoogleMobileAdsManager* gma = GoogleMobileAdsManager::instance.Get()) {
        gma->ShowAdUnit(raise, "step", nullptr, false);
    } else {
        // Without the ad layer the tap still reaches the level.
        engine::Log::Error("UIItemTool: no GoogleMobileAdsManager; the tap goes on without the interstitial");
        raise();
    }
}
