/*
 * Shows the three saved switches and flips them on a tap. The user record is the source of truth:
 * a handler reads the present value from it, inverts it, and passes the result to the slider and
 * back to the record, so the sliders are never read. User() supplies the record to Refesh and to
 * the switch handlers. OnShow and OnHide also swap the two ad rectangles, so closing must go
 * through OnHide.
 */
#include "game/shell/popups/PopupSetting.h"

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/ads/mrec/MRECCollapManager.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataUser.h"

ENGINE_REGISTER_COMPONENT(PopupSetting)

void PopupSetting::Fields(engine::FieldVisitor& v) {
    PopupBase::Fields(v);
    v.Field("sliderSound", sliderSound);
    v.Field("sliderMusic", sliderMusic);
    v.Field("sliderVibrate", sliderVibrate);
    v.Field("panel", panel);
    v.Method("OnButtonCloseClick", &PopupSetting::OnButtonCloseClick);
    v.Method("OnButtonMusicClick", &PopupSetting::OnButtonMusicClick);
    v.Method("OnButtonSoundClick", &PopupSetting::OnButtonSoundClick);
    v.Method("OnButtonVibrateClick", &PopupSetting::OnButtonVibrateClick);
}

// Returns the cached record and looks it up again when the reference is empty, so a popup set up
// before the data was there recovers on a later call. The result is null without a data manager or
// a record, and callers must check it.
DataUser* PopupSetting::User() {
    if (!datauser) {
        DataManager* dm = DataManager::Instance();
        datauser = dm ? dm->GetData<DataUser>() : nullptr;
    }
    return datauser.Get();
}

void PopupSetting::OnInit() {
    PopupBase::OnInit();
    DataManager* dm = DataManager::Instance();
    datauser = dm ? dm->GetData<DataUser>() : nullptr;
    if (!datauser) engine::Log::Error("PopupSetting: no user record; the switches cannot be shown or stored");
}

void PopupSetting::Refesh() {
    DataUser* user = User();
    // Without a record the sliders stay as they are.
    if (!user) return;
    if (ImageSlider* s = sliderMusic.Get()) s->OnChangeValue(user->HasMusic());
    if (ImageSlider* s = sliderSound.Get()) s->OnChangeValue(user->HasSound());
    if (ImageSlider* s = sliderVibrate.Get()) s->OnChangeValue(user->HasVibration());
}

void PopupSetting::OnShow() {
    Refesh();
    if (engine::RectTransform* p = panel.Get()) {
        // A tween left from an earlier opening would go on writing the scale against the new one.
        // The panel then starts flat, with y at 0 and x at 0.8, and OutBack carries it a little
        // past 1.0 before it settles.
        engine::Tween::Kill(p);
        p->SetLocalScale({0.8f, 0, 0.8f});
        engine::Tween::Scale(p, 1.0f, 0.25f).SetEase(engine::Ease::OutBack);
    }
    PopupBase::OnShow();
    if (MRECCollapManager* collap = MRECCollapManager::Instance()) collap->HideAndStopCollap();
    if (AdsManager* ads = AdsManager::instance.Get()) ads->ShowMRECsBottom();
}

void PopupSetting::OnHide() {
    PopupBase::OnHide();
    engine::Tween::Kill(panel);
    // Reverses the order of OnShow: the bottom rectangle goes first, then the collapsible one
    // returns.
    if (AdsManager* ads = AdsManager::instance.Get()) ads->HideMRECs();
    if (MRECCollapManager* collap = MRECCollapManager::Instance()) collap->ShowCollap();
}

void PopupSetting::OnButtonCloseClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Click);
    OnHide();
}

void PopupSetting::OnButtonMusicClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Click);
    DataUser* user = User();
    if (!user) return;
    // Computed once, so slider, record and audio get the same value: a saved true sends false to
    // all three. Reading the record again after SetMusic would give the new state.
    const bool value = !user->HasMusic();
    if (ImageSlider* s = sliderMusic.Get()) s->OnChangeValue(value);
    user->SetMusic(value);
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusic(value);
}

void PopupSetting::OnButtonSoundClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Click);
    DataUser* user = User();
    if (!user) return;
    const bool value = !user->HasSound();
    if (ImageSlider* s = sliderSound.Get()) s->OnChangeValue(value);
    user->SetSound(value);
    if (AudioManager* audio = AudioManager::Instance()) audio->SetSound(value);
}

void PopupSetting::OnButtonVibrateClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Click);
    DataUser* user = User();
    if (!user) return;
    const bool value = !user->HasVibration();
    if (ImageSlider* s = sliderVibrate.Get()) s->OnChangeValue(value);
    // No manager is told here; storing the value is the whole change.
    user->SetVibration(value);
}
