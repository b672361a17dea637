#pragma once
// UIItemTool: one slot of the tool bar. Its state picks its looks:
//
//   state     frame picture            icon    check mark  lock    button
//   Locked    _frameNormalBackground   shown   hidden      shown   not tappable
//   Unlocked  _frameNormalBackground   shown   hidden      hidden  tappable
//   Done      _doneBackground          hidden  shown       hidden  not tappable
//
// A tap (OnItemClick, on the slot's button while enabled): the slot with id 3 first creates the
// "done_ads" key (AdsManager.SetDone), so interstitials may show from that tap on; then the
// interstitial entry is asked with the placement "step", and its continuation (run exactly once,
// at once when no interstitial shows) raises the class-wide OnClick with the slot id.
//
// Invariant of the scene data: the slot at position i of the bar has _id i.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class UIItemTool : public engine::Component {
    ENGINE_COMPONENT(UIItemTool, "UIItemTool")
public:
    enum class ToolState : int { Locked = 0, Unlocked = 1, Done = 2 };

    // Raised with the slot id once the tap's interstitial step is over.
    static engine::Event<int> OnClick;

    int Index() const { return _id; }
    ToolState State() const { return _state; }

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // The icon takes the picture at its native size, then is fitted into its parent with an
    // inset of 40.
    void LoadConfig(const engine::SpriteName& iconSprite);
    void UpdateState(ToolState state);
    // Sound Item_Scale; the lock hides for a 0.5 s punch of the icon (0.1, 0.1, 0), vibrato 10,
    // elasticity 1, and shows again when the punch completes.
    void PlayShowCaseAnimation();
    void OnItemClick();

private:
    int _id = 0;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Image> _frameImage;
    engine::Ref<engine::Image> _checkMarkImage;
    engine::Ref<engine::Button> _mainButton;
    engine::SpriteName _frameNormalBackground;
    engine::SpriteName _doneBackground;
    engine::Ref<engine::Image> _lockImage;

    ToolState _state = ToolState::Locked;
};

ENGINE_ENUM(UIItemTool::ToolState, {"Locked", 0}, {"Unlocked", 1}, {"Done", 2});
