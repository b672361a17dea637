/*
 * Runs the rewarded-ad offer from slide-in to answer. LoadConfig stores the level's pictures and
 * UpdateAdsItemSprite picks one by step, so the list has to be filled first. OnShow blocks input
 * during the slide and starts the close-button timer held in _showCloseButtonTween, which OnHide
 * cancels. The answer leaves through one of two static events.
 */
#include "game/shell/screens/UIScreenAdsTool.h"

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/ui/UIHelper.h"

ENGINE_REGISTER_COMPONENT(UIScreenAdsTool)

engine::Event<> UIScreenAdsTool::OnAcceptWatchAds;
engine::Event<> UIScreenAdsTool::OnRefuseWatchAds;
static engine::StaticResetRegistrar resetAdsToolEvents([] {
    UIScreenAdsTool::OnAcceptWatchAds.Clear();
    UIScreenAdsTool::OnRefuseWatchAds.Clear();
});

void UIScreenAdsTool::Fields(engine::FieldVisitor& v) {
    ScreenBase::Fields(v);
    v.Field("_contentPanel", _contentPanel);
    v.Field("_closeButton", _closeButton);
    v.Field("_itemButton", _itemButton);
    v.Field("_itemImage", _itemImage);
}

void UIScreenAdsTool::OnEnable() {
    if (engine::Button* b = _closeButton.Get())
        b->onClick.AddListener(this, &UIScreenAdsTool::HandeCloseButtonClick);
    if (engine::Button* b = _itemButton.Get())
        b->onClick.AddListener(this, &UIScreenAdsTool::HandleAdsItemClick);
}

void UIScreenAdsTool::OnDisable() {
    if (engine::Button* b = _closeButton.Get()) b->onClick.RemoveAllListeners();
    if (engine::Button* b = _itemButton.Get()) b->onClick.RemoveAllListeners();
}

void UIScreenAdsTool::SetCloseShown(bool shown) {
    if (engine::Button* b = _closeButton.Get()) b->GetNode().SetActive(shown);
}

void UIScreenAdsTool::OnInit() {
    ScreenBase::OnInit();
    SetCloseShown(false);
}

void UIScreenAdsTool::OnShow() {
    ScreenBase::OnShow();
    SetCloseShown(false);
    engine::CanvasGroup* group = cvGroup.Get();
    // Input is off while the panel moves; the tween's callback turns it on again or, when there is
    // no panel, the else branch does.
    if (group) group->SetInteractable(false);
    if (engine::RectTransform* panel = _contentPanel.Get()) {
        // A slide left from an earlier show would move the same panel, so it is stopped before the
        // start position is set.
        engine::Tween::Kill(panel);
        panel->SetAnchoredPosition({panel->anchoredPosition().x, -300});
        engine::Ref<engine::CanvasGroup> g(group);
        engine::Tween::AnchorPosY(panel, 150, 0.3f).OnComplete([g] {
            if (engine::CanvasGroup* cg = g.Get()) cg->SetInteractable(true);
        });
    } else if (group) {
        group->SetInteractable(true);
    }
    // A timer from an earlier show could bring the button up before this show's 3 s are over.
    _showCloseButtonTween.Kill();
    // The callback checks a Ref instead of capturing this, so a screen destroyed before the timer
    // fires is skipped.
    engine::Ref<UIScreenAdsTool> self(this);
    _showCloseButtonTween = engine::Tween::DelayedCall(
        3.0f,
        [self] {
            if (UIScreenAdsTool* s = self.Get()) s->SetCloseShown(true);
        },
        true);
}

void UIScreenAdsTool::OnHide() {
    ScreenBase::OnHide();
    // Without this kill the pending call would switch the close button on after the screen was
    // hidden.
    _showCloseButtonTween.Kill();
    _showCloseButtonTween.Reset();
    SetCloseShown(false);
}

void UIScreenAdsTool::LoadConfig(const std::vector<ToolSprite>& toolSprites) {
    _toolSprites = toolSprites;
}

void UIScreenAdsTool::UpdateAdsItemSprite(int stepIndex) {
    for (const ToolSprite& s : _toolSprites) {
        if (s.StepIndex != stepIndex) continue;
        LoadSprite(s.Sprite);
        return;
    }
    engine::Log::Error("UIScreenAdsTool.UpdateAdsItemSprite: no picture for step " +
                       std::to_string(stepIndex));
}

void UIScreenAdsTool::LoadSprite(const engine::SpriteName& toolSprite) {
    engine::Image* item = _itemImage.Get();
    if (!item) return;
    item->SetSprite(toolSprite);
    item->SetNativeSize();
    UIHelper::FitToParentWithOffset(&item->Transform(), 10);
}

// Text without a slash comes back unchanged, empty text included; a trailing slash gives an empty
// name.
std::string UIScreenAdsTool::PictureName(const std::string& spriteName) {
    const auto slash = spriteName.find_last_of('/');
    return slash == std::string::npos ? spriteName : spriteName.substr(slash + 1);
}

void UIScreenAdsTool::HandleAdsItemClick() {
    if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Click);
    // Logged before the video is asked for, so the event counts taps and not earned rewards.
    // Without a GameManager the level is reported as LevelKey::None, and without an image the
    // picture name is empty.
    if (AnalyticsManager* analytics = AnalyticsManager::instance.Get()) {
        GameManager* gm = GameManager::Instance();
        const std::string level = ToLowerName(gm ? gm->CurrentLevel() : LevelKey::None);
        engine::Image* item = _itemImage.Get();
        analytics->LogUnlocklRewardEvent(level, PictureName(item ? item->spriteName() : std::string()));
    }
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads) {
        engine::Log::Error("UIScreenAdsTool: no AdsManager; the offer stays open");
        return;
    }
    // The callback captures nothing and raises a static event, so it does not depend on this
    // screen still existing when the video ends.
    ads->ShowRewardVideo(
        [] {
            engine::Log::Info("OnAcceptWatchAds Invoke");
            OnAcceptWatchAds.Raise();
        },
        "unlock_item");
}

void UIScreenAdsTool::HandeCloseButtonClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Click);
    OnRefuseWatchAds.Raise();
}
