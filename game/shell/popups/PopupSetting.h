#pragma once
// PopupSetting: the sound, music and vibration switches, opened from the lobby's and the level's
// settings buttons. A tap flips the saved switch, stores it at once (the user record saves on
// every change) and applies it: music is muted or unmuted at once, sound off mutes the current
// sound and stops the level sound players, vibration is read by every later vibration. The
// click of a tap plays under the old sound switch. While open, the collapsible rectangle gives
// way to the bottom medium rectangle. The button handlers are wired in the scene.

#include "engine/base/Ref.h"
#include "game/shell/ui/ImageSlider.h"
#include "game/shell/ui/PopupBase.h"

namespace engine {
class RectTransform;
}
class DataUser;

class PopupSetting : public PopupBase {
    ENGINE_COMPONENT(PopupSetting, "PopupSetting")
public:
    engine::Ref<ImageSlider> sliderSound;
    engine::Ref<ImageSlider> sliderMusic;
    engine::Ref<ImageSlider> sliderVibrate;
    engine::Ref<engine::RectTransform> panel;  // scaled in when the popup opens
    engine::Ref<DataUser> datauser;            // taken in OnInit

    void Fields(engine::FieldVisitor& v) override;

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    // Moves every switch to its saved state (with its animation).
    void Refesh();
    void OnButtonCloseClick();
    void OnButtonMusicClick();
    void OnButtonSoundClick();
    void OnButtonVibrateClick();

private:
    DataUser* User();
};
