/*
 * Drives a bar of tool slots: filling and locking them, sliding their frame in and out, and
 * passing taps on. A level first calls LoadConfig, then SetToolStatus to open slots by list
 * position; a show or the showcase brings the bar in. OnShow and OnHide share isShowing and the
 * two stored Y values, and each kills the frame's running tween first, so the last call decides
 * where the frame ends. Slot taps arrive through a static event and leave through another.
 */
#include "game/shell/screens/UIScreenTools.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataUser.h"
#include "platform/device/Device.h"

ENGINE_REGISTER_COMPONENT(UIScreenTools)

engine::Event<int> UIScreenTools::OnToolClick;
// The event is static, so destroying a bar does not empty it; this registers a callback that drops
// its listeners at a static reset.
static engine::StaticResetRegistrar resetUIScreenToolsOnToolClick([] { UIScreenTools::OnToolClick.Clear(); });

void UIScreenTools::Fields(engine::FieldVisitor& v) {
    ScreenBase::Fields(v);
    v.Field("_toolFrame", _toolFrame);
    v.Field("_toolList", _toolList);
    v.Field("_handTutorial", _handTutorial);
}

void UIScreenTools::OnEnable() {
    UIItemTool::OnClick.Add(this, &UIScreenTools::HandleToolClick);
}
void UIScreenTools::OnDisable() {
    UIItemTool::OnClick.Remove(this, &UIScreenTools::HandleToolClick);
}

DataUser* UIScreenTools::dataUser() const {
    DataManager* dm = DataManager::Instance();
    return dm ? dm->GetData<DataUser>() : nullptr;
}

void UIScreenTools::SetHandActive(bool active) {
    if (ToolsScreenTutorialHand* hand = _handTutorial.Get()) hand->GetNode().SetActive(active);
}

void UIScreenTools::LoadConfig(const std::vector<ToolSprite>& toolSprites) {
    for (const auto& slotRef : _toolList) {
        UIItemTool* slot = slotRef.Get();
        if (!slot) continue;
        const ToolSprite* match = nullptr;
        for (const ToolSprite& s : toolSprites) {
            // Pictures are matched by the slot's own Index(), not its list position. The first
            // match wins, so a later entry with the same ToolIndex is ignored.
            if (s.ToolIndex == slot->Index()) {
                match = &s;
                break;
            }
        }
        if (match)
            slot->LoadConfig(match->Sprite);
        else
            engine::Log::Error("UIScreenTools.LoadConfig: no tool picture for slot " +
                               std::to_string(slot->Index()));
    }
    // Goes by list position, unlike the matching above, and also locks slots that found no
    // picture.
    for (int i = 0; i < static_cast<int>(_toolList.size()); ++i)
        SetToolStatus(i, UIItemTool::ToolState::Locked);
    if (ToolsScreenTutorialHand* hand = _handTutorial.Get()) {
        UIItemTool* first = _toolList.empty() ? nullptr : _toolList[0].Get();
        hand->SetCurrentTarget(first ? &first->Transform() : nullptr);
    }
}

// slotIndex is a position in _toolList. Out of range is logged and ignored, while an empty
// reference inside the range is skipped silently.
void UIScreenTools::SetToolStatus(int slotIndex, UIItemTool::ToolState state) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_toolList.size())) {
        engine::Log::Error("UIScreenTools.SetToolStatus: no slot at " + std::to_string(slotIndex));
        return;
    }
    if (UIItemTool* slot = _toolList[slotIndex].Get()) slot->UpdateState(state);
}

void UIScreenTools::OnShow() {
    if (isShowing) return;
    ScreenBase::OnShow();
    engine::RectTransform* frame = _toolFrame.Get();
    // -1 marks a position not yet measured. This must run before the frame is moved below, or the
    // hidden position would be taken as the rest position. A rest Y of 120 gives a hidden Y of
    // 620.
    if (frame && std::fabs(_toolFrameShowPositionY - (-1.0f)) < 1e-5f) {
        _toolFrameShowPositionY = frame->anchoredPosition().y;
        _toolFrameHidePositionY = _toolFrameShowPositionY + 500;
    }
    SetHandActive(false);
    if (!frame) return;
    engine::Tween::Kill(frame);
    engine::Vector2 p = frame->anchoredPosition();
    frame->SetAnchoredPosition({p.x, _toolFrameHidePositionY});
    // The callback holds a reference to the group instead of the bar, and checks it when the slide
    // ends because the group may be gone by then.
    engine::Ref<engine::CanvasGroup> group = cvGroup;
    engine::Tween::AnchorPosY(frame, _toolFrameShowPositionY, 0.5f).OnComplete([group] {
        if (engine::CanvasGroup* g = group.Get()) g->SetInteractable(true);
    });
}

void UIScreenTools::OnHide() {
    if (!isShowing) return;
    // Cleared before the slide, not after it, so that an OnShow during the 0.5 s gets past its own
    // isShowing test and can turn the bar round.
    isShowing = false;
    if (engine::CanvasGroup* g = cvGroup.Get()) g->SetInteractable(false);
    SetHandActive(false);
    engine::RectTransform* frame = _toolFrame.Get();
    if (!frame) {
        ScreenBase::OnHide();
        return;
    }
    engine::Tween::Kill(frame);
    engine::Ref<UIScreenTools> self(this);
    // The base hide waits for the slide's end; called earlier, it would cut the slide short.
    // Without a frame there is nothing to wait for, so it runs at once above.
    engine::Tween::AnchorPosY(frame, _toolFrameHidePositionY, 0.5f).OnComplete([self] {
        if (UIScreenTools* s = self.Get()) s->ScreenBase::OnHide();
    });
}

engine::Task UIScreenTools::PlayShowcaseAnimation() {
    return ShowcaseRoutine().Owned(this);
}

engine::Task UIScreenTools::ShowcaseRoutine() {
    // Does nothing when the bar already shows, but the waits still run. Five slots take about 0.5
    // + 5 x 0.6 = 3.5 s, and an empty reference still costs its 0.6 s.
    OnShow();
    co_await FrameWaitHelpers::Wait(this, 0.5f);
    for (std::size_t i = 0; i < _toolList.size(); ++i) {
        if (UIItemTool* slot = _toolList[i].Get()) slot->PlayShowCaseAnimation();
        co_await FrameWaitHelpers::Wait(this, 0.6f);
    }
}

void UIScreenTools::PlayTutorial() {
    SetHandActive(true);
    if (ToolsScreenTutorialHand* hand = _handTutorial.Get()) {
        UIItemTool* first = _toolList.empty() ? nullptr : _toolList[0].Get();
        hand->SetCurrentTarget(first ? &first->Transform() : nullptr);
    }
}

void UIScreenTools::StopTutorial() {
    SetHandActive(false);
}

void UIScreenTools::HandleToolClick(int id) {
    if (DataUser* user = dataUser(); user && user->HasVibration()) platform::Device::Vibration().Vibrate(100);
    // Done before OnToolClick is raised, so a listener that calls PlayTutorial again keeps its
    // hand visible.
    StopTutorial();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Select_Item);
    OnToolClick.Raise(id);
}
