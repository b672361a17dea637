#pragma once
// FinishScreen: ends every level. The level's ending shows it and hands it the finished character
// (LoadCharacter); it flashes like a photograph, gives way from the collapsible rectangle to the
// bottom medium rectangle, and offers Next, Replay and Home, each after the interstitial entry
// with its own placement:
//
//   button  placement       continuation (run exactly once)
//   Next    "next_click"    OnHide, then GameManager.PlayNextLevel
//   Replay  "replay_click"  OnHide, then GameManager.PlayLevel(CurrentLevel)
//   Home    "home_click"    OnHide, then GameManager.GoLobby (started, not awaited)
//
// Every button first vibrates (100 ms), clicks and hides the medium rectangle.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/shell/ui/ScreenBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

class FinishScreen : public ScreenBase {
    ENGINE_COMPONENT(FinishScreen, "FinishScreen")
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // Adopts the finished character's object: re-parented under the character container, scale
    // characterScale on all axes, pivot (0.5, 0), anchored position (0, -600) when isMorviMonster
    // is true and (0, -400) when false. The level's backdrop (its direct child kLevelBackdropName)
    // is hidden, so no band of it shows. The character dies with its level (DropCharacters).
    static constexpr const char* kLevelBackdropName = "Background";
    void LoadCharacter(engine::RectTransform* characterInstance, float characterScale, bool isMorviMonster);
    // Destroys the characters adopted since the last call. Called when their level is destroyed: a
    // character that is a part of its level (a companion level's character) is no longer under the
    // level once adopted, so the level's destruction does not take it, and the screen, which stays
    // in the scene, would keep every level's character animating and drawn behind the next one's.
    void DropCharacters();
    void OnShow() override;
    void OnHide() override;
    void OnNextButtonClick();
    void OnReplayButtonClick();
    void OnHomeButtonClicked();

    engine::RectTransform* CharacterContainer() const { return _characterContainer.Get(); }

private:
    std::vector<engine::Ref<engine::Node>> _adopted;
    engine::Ref<engine::RectTransform> _characterContainer;
    engine::Ref<engine::RectTransform> _buttonPanel;  // not used by code
    engine::Ref<engine::Image> _flashImage;
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Button> _replayButton;
    engine::Ref<engine::Button> _homeButton;
};
