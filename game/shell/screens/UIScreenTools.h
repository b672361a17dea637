#pragma once
// UIScreenTools: the tool bar at the bottom of a level, a screen of the registry that outlives
// levels.
//
//  - LoadConfig(toolSprites) at level start: each slot (in list order) takes the picture of the
//    first entry whose ToolIndex equals its id; then every slot is Locked and the tutorial hand
//    jumps to slot 0. A slot without an entry keeps the picture it had (every level supplies one
//    per slot); that is logged at error level as a data fault.
//  - OnShow / OnHide are idempotent (nothing while already showing / hidden). The panel's shown
//    anchored Y is measured at the first show (hidden Y = shown + 500) and kept for the run; a
//    show slides the panel up from the hidden Y over 0.5 s and makes the bar interactable when the
//    slide completes; a hide makes it not interactable and slides it down, hiding the canvas when
//    the slide completes. Both hide the tutorial hand. A show right after a hide kills the hiding
//    slide, so the bar stays visible.
//  - PlayShowcaseAnimation: show, 0.5 s, then each slot punches with a 0.6 s wait after each; the
//    waits are bound to the bar, and the returned routine runs under the bar (awaiting it from a
//    level does not tie it to the level), so the showcase always runs to its end.
//  - A tap on a slot reaches HandleToolClick (from UIItemTool.OnClick, subscribed while enabled):
//    100 ms device vibration when the saved vibration switch is on (directly, not through the
//    vibration manager), tutorial hand off, sound Select_Item, then the class-wide OnToolClick
//    with the slot id.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/task/Task.h"
#include "game/shell/screens/ToolSprite.h"
#include "game/shell/screens/ToolsScreenTutorialHand.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/ui/ScreenBase.h"

namespace engine {
class RectTransform;
}
class DataUser;

class UIScreenTools : public ScreenBase {
    ENGINE_COMPONENT(UIScreenTools, "UIScreenTools")
public:
    // The tool-click event: raised with the slot id after the bar's own tap handling.
    static engine::Event<int> OnToolClick;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    DataUser* dataUser() const;

    void LoadConfig(const std::vector<ToolSprite>& toolSprites);
    void SetToolStatus(int slotIndex, UIItemTool::ToolState state);
    void OnShow() override;
    void OnHide() override;
    // Awaitable; may also be started alone.
    engine::Task PlayShowcaseAnimation();
    void PlayTutorial();
    void StopTutorial();
    void HandleToolClick(int id);

    const std::vector<engine::Ref<UIItemTool>>& ToolList() const { return _toolList; }
    ToolsScreenTutorialHand* HandTutorial() const { return _handTutorial.Get(); }
    float ShowPositionY() const { return _toolFrameShowPositionY; }
    float HidePositionY() const { return _toolFrameHidePositionY; }

private:
    engine::Task ShowcaseRoutine();
    void SetHandActive(bool active);

    engine::Ref<engine::RectTransform> _toolFrame;
    std::vector<engine::Ref<UIItemTool>> _toolList;
    engine::Ref<ToolsScreenTutorialHand> _handTutorial;
    float _toolFrameShowPositionY = -1;
    float _toolFrameHidePositionY = -1;
    bool _isPlayingShowcaseAnimation = false;  // kept with the bar; nothing uses it
};
