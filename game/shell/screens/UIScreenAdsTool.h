#pragma once
// UIScreenAdsTool: the in-level ad offer. A panel slides up (Y -300 -> 150 over 0.3 s) with the
// offered item's picture; it becomes interactable when the slide completes, and its close button
// appears 3 s after the show in real time (the time scale does not stretch it; a new show
// restarts the 3 s).
//
// A tap on the item vibrates, clicks, sends "unlock_part" (level name + "_" + the item picture's
// name) and then asks for the rewarded video "unlock_item"; only an earned reward raises the
// class-wide OnAcceptWatchAds. The close button clicks and raises OnRefuseWatchAds. The screen
// never hides itself: whoever showed the offer listens to the two events, hides it and reacts.
//
// The picture's name reported to analytics is the last part of its catalogue name
// ("ufo/crowbar" -> "crowbar"), the picture's own name.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/screens/ToolSprite.h"
#include "game/shell/ui/ScreenBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

class UIScreenAdsTool : public ScreenBase {
    ENGINE_COMPONENT(UIScreenAdsTool, "UIScreenAdsTool")
public:
    static engine::Event<> OnAcceptWatchAds;
    static engine::Event<> OnRefuseWatchAds;

    // The level's pictures, for monster-level offers (the monster level controller may set it
    // directly).
    std::vector<ToolSprite> _toolSprites;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void LoadConfig(const std::vector<ToolSprite>& toolSprites);
    // The first entry whose StepIndex equals stepIndex gives the item its picture (native size,
    // fitted into its parent with an inset of 10). No entry: logged, the picture is left as it is.
    void UpdateAdsItemSprite(int stepIndex);
    void LoadSprite(const engine::SpriteName& toolSprite);
    void HandleAdsItemClick();
    void HandeCloseButtonClick();

    engine::Button* CloseButton() const { return _closeButton.Get(); }
    engine::Button* ItemButton() const { return _itemButton.Get(); }
    engine::Image* ItemImage() const { return _itemImage.Get(); }

    // The name reported for a picture: its catalogue name after the last '/'.
    static std::string PictureName(const std::string& spriteName);

private:
    void SetCloseShown(bool shown);

    engine::Ref<engine::RectTransform> _contentPanel;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _itemButton;
    engine::Ref<engine::Image> _itemImage;
    engine::TweenHandle _showCloseButtonTween;
};
