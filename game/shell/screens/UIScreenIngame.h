#pragma once
// UIScreenIngame: the in-level screen with the Home and settings buttons and the tap-to-start
// overlay. Shown once per level, after the tool-bar showcase; it records the level's first start
// ("level_start", sent once ever per level). The button and overlay handlers are wired in the
// scene.
//
// Home stops the audio manager's current sound (when there is one: with sound off since start no
// sound source exists yet, and Home must still reach the lobby), vibrates, clicks, passes the
// interstitial entry with the placement "home" and then goes to the lobby.

#include "engine/base/Ref.h"
#include "game/shell/ui/ScreenBase.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

class UIScreenIngame : public ScreenBase {
    ENGINE_COMPONENT(UIScreenIngame, "UIScreenIngame")
public:
    engine::Ref<engine::Button> btnHome;
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::Node> _startGameGO;  // the tap-to-start overlay, a full-screen tap target

    void Fields(engine::FieldVisitor& v) override;

    void OnShow() override;
    void ClickTapToStart();
    void OnButtomHomeClick();
    void OnButtonSettingClick();
};
