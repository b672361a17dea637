/*
 * Runs a level tile that is either playable or offers a rewarded video to open it. Init fills the
 * tile and leaves it locked, and SetUnlock then applies the real state. UnlockLevel and LockLevel
 * change just the tile's look and its button; the saved record is written in the video callbacks.
 * Those callbacks may outlive the tile, so one checks a reference to it and the other does without
 * it.
 */
#include "game/shell/screens/lobby/UILevelItem.h"

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataUser.h"
#include "game/shell/flow/GameManager.h"
#include "platform/device/Device.h"

ENGINE_REGISTER_COMPONENT(UILevelItem)

namespace {

// Null when there is no DataManager, so callers must test the result.
DataUser* UserRecord() {
    DataManager* dm = DataManager::Instance();
    return dm ? dm->GetData<DataUser>() : nullptr;
}

// The lobby tests the saved vibration switch itself and calls the device directly.
void TapVibration() {
    DataUser* user = UserRecord();
    if (user && user->HasVibration()) platform::Device::Vibration().Vibrate(100);
}

}  // namespace

void UILevelItem::Fields(engine::FieldVisitor& v) {
    v.Field("_avatar", _avatar);
    v.Field("_button", _button);
    v.Field("_watchAdUnlockButton", _watchAdUnlockButton);
    v.Field("_lockPanel", _lockPanel);
}

void UILevelItem::OnEnable() {
    if (engine::Button* b = _button.Get()) b->onClick.AddListener(this, &UILevelItem::HandleLevelClick);
    if (engine::Button* b = _watchAdUnlockButton.Get())
        b->onClick.AddListener(this, &UILevelItem::HandleUnlockButtonClick);
}

void UILevelItem::OnDisable() {
    if (engine::Button* b = _button.Get()) b->onClick.RemoveListener(this, &UILevelItem::HandleLevelClick);
    if (engine::Button* b = _watchAdUnlockButton.Get())
        b->onClick.RemoveListener(this, &UILevelItem::HandleUnlockButtonClick);
}

void UILevelItem::Init(::LevelKey key, int levelIndex, const engine::SpriteName& levelBanner) {
    GetNode().SetActive(true);
    _levelKey = key;
    _levelIndex = levelIndex;
    if (engine::Image* avatar = _avatar.Get()) avatar->SetSprite(levelBanner);
    // Ends locked whatever the record says, so a caller must call SetUnlock(true) after Init, not
    // before it, for a level that is already open.
    LockLevel();
}

void UILevelItem::OnShow(int i) {
    engine::Ref<engine::Image> avatar = _avatar;
    // The growing delay makes the tiles punch one after another: index 0 has no delay, index 4
    // waits 1.4 s. The callback keeps the avatar's reference and does nothing if the image is gone
    // by then.
    engine::Tween::DelayedCall(static_cast<float>(i) * 0.35f, [avatar] {
        if (engine::Image* a = avatar.Get())
            engine::Tween::PunchScale(a->GetNode(), engine::Vector3(0.15f, 0.15f, 0.15f), 0.45f, 1, 0);
    });
}

void UILevelItem::UnlockLevel() {
    if (engine::Node* panel = _lockPanel.Get()) panel->SetActive(false);
    if (engine::Button* b = _button.Get()) b->SetInteractable(true);
}

void UILevelItem::LockLevel() {
    if (engine::Node* panel = _lockPanel.Get()) panel->SetActive(true);
    // The panel alone would not stop the tap handler; turning the button off does, as
    // HandleLevelClick does not check for a lock itself.
    if (engine::Button* b = _button.Get()) b->SetInteractable(false);
}

void UILevelItem::SetUnlock(bool isUnlock) {
    if (isUnlock)
        UnlockLevel();
    else
        LockLevel();
}

void UILevelItem::HandleLevelClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Click);
    TapVibration();
    if (GameManager* gm = GameManager::Instance()) gm->PlayLevel(_levelKey);
}

void UILevelItem::HandleUnlockButtonClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Click);
    TapVibration();
    AdsManager* ads = AdsManager::instance.Get();
    // Without the ads manager nothing is unlocked or saved, and the tile stays locked.
    if (!ads) {
        engine::Log::Error("UILevelItem: no AdsManager; the level cannot be unlocked");
        return;
    }
    engine::Ref<UILevelItem> self(this);
    // Copied out so that the grant callback can save the unlock even if the tile has been
    // destroyed.
    const int levelIndex = _levelIndex;
    ads->ShowRewardVideo(
        [self] {
            if (UILevelItem* item = self.Get()) item->HandleAdsResult(true);
        },
        "unlock",
        // Stored the moment the video grants it: the tile opens after the reward's short wait, and
        // a game killed in that wait still finds the level unlocked at its next start.
        [levelIndex] {
            if (DataUser* user = UserRecord()) {
                user->UnlockLevel(levelIndex);
                user->SaveData();
            }
        });
}

void UILevelItem::HandleAdsResult(bool isSuccess) {
    if (!isSuccess) return;
    // The tile opens before the record is looked up, so with no user record the level is playable
    // now but the unlock is not stored.
    UnlockLevel();
    if (DataUser* user = UserRecord()) {
        // The grant callback makes its own save of the unlock; this one also covers a direct call
        // to this public method.
        user->UnlockLevel(_levelIndex);
        // Stored at once: a level the player paid a video for must survive the game being killed
        // before the next pause or quit.
        user->SaveData();
    } else {
        engine::Log::Error("UILevelItem: no user record; the unlock is not saved");
    }
}
