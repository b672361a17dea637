/*
 * Slides a panel between two absolute positions and finishes a hide in a delayed task. _hiding
 * holds that task, so a new show or hide can cancel the one still waiting. OnInit, OnShow and
 * HideRoutine call TakePositions before they move the panel, so whichever runs first records the
 * laid-out place.
 */
#include "game/shell/popups/UIPopupComingSoon.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/framework/ui/FrameWorkUtility.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/ads/mrec/MRECCollapManager.h"
#include "game/shell/audio/AudioManager.h"

ENGINE_REGISTER_COMPONENT(UIPopupComingSoon)

void UIPopupComingSoon::Fields(engine::FieldVisitor& v) {
    PopupBase::Fields(v);
    v.Field("_contentPanel", _contentPanel);
    v.Field("_closeButton", _closeButton);
    v.Method("OnCloseButtonClick", &UIPopupComingSoon::OnCloseButtonClick);
}

void UIPopupComingSoon::OnEnable() {
    if (engine::Button* b = _closeButton.Get())
        b->onClick.AddListener(this, &UIPopupComingSoon::OnCloseButtonClick);
}

void UIPopupComingSoon::OnDisable() {
    // Empties the whole list, so a listener added to this button by other code is lost as well.
    if (engine::Button* b = _closeButton.Get()) b->onClick.RemoveAllListeners();
}

// Reads the position once, because a later reading could catch the panel in mid-slide. A panel
// laid out at (0, -50) gets (0, 950) as its hidden place. Without a panel the flag stays false and
// the next call tries again.
void UIPopupComingSoon::TakePositions() {
    if (_positionsTaken) return;
    if (engine::RectTransform* panel = _contentPanel.Get()) {
        _shownPos = panel->anchoredPosition();
        _positionsTaken = true;
    }
}

void UIPopupComingSoon::OnInit() {
    FrameWorkUtility::SetActive(canvasGroup.Get(), false, 0);
    if (engine::Button* b = _closeButton.Get()) b->SetInteractable(false);
    TakePositions();
    if (engine::RectTransform* panel = _contentPanel.Get()) {
        engine::Tween::Kill(panel);
        panel->SetAnchoredPosition(HiddenPosition());
    }
}

void UIPopupComingSoon::OnShow() {
    // Must come first: a closing still in its 300 ms wait would otherwise run the base hide under
    // the reopened popup.
    _hiding.Stop();
    TakePositions();
    FrameWorkUtility::SetActive(canvasGroup.Get(), true, 0);
    if (engine::Button* b = _closeButton.Get()) b->SetInteractable(true);
    if (engine::RectTransform* panel = _contentPanel.Get()) {
        engine::Tween::Kill(panel);
        engine::Tween::AnchorPos(panel, ShownPosition(), 0.3f);
    }
    if (MRECCollapManager* collap = MRECCollapManager::Instance()) collap->HideAndStopCollap();
    if (AdsManager* ads = AdsManager::instance.Get()) ads->ShowMRECsBottom();
}

void UIPopupComingSoon::OnHide() {
    // A second hide restarts the wait: called 100 ms after the first, it hides the canvas at 400
    // ms.
    _hiding.Stop();
    _hiding = engine::StartTask(this, HideRoutine());
}

engine::Task UIPopupComingSoon::HideRoutine() {
    if (engine::Button* b = _closeButton.Get()) b->SetInteractable(false);
    if (AdsManager* ads = AdsManager::instance.Get()) ads->HideMRECs();
    if (MRECCollapManager* collap = MRECCollapManager::Instance()) collap->ShowCollap();
    TakePositions();
    if (engine::RectTransform* panel = _contentPanel.Get()) {
        engine::Tween::Kill(panel);
        engine::Tween::AnchorPos(panel, HiddenPosition(), 0.3f);
    }
    // Equals the 0.3 s slide above; change both together, or the canvas goes before the panel has
    // left or lingers after it.
    co_await engine::DelayMs(this, 300);
    PopupBase::OnHide();
}

void UIPopupComingSoon::OnCloseButtonClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Click);
    OnHide();
}
