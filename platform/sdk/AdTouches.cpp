/*
 * Sorts one batch of queued input: events that belong to an ad are consumed, and the rest are
 * pushed back in the same order for the game to read. A press fixes the owner of its pointer id in
 * _pressed, and later moves and the lift look it up there. The full-screen state and both view
 * rectangles are read once, before the loop, and hold for the whole batch.
 */
#include "platform/sdk/AdTouches.h"

#include <vector>

#include "engine/input/Input.h"
#include "platform/sdk/AdLayout.h"
#include "platform/sdk/Sdk.h"

namespace platform {

void AdTouches::Route() {
    if (engine::InputQueue::Pending() == 0) return;
    const bool fullScreen = Sdk::Context().screen.Showing().showing;
    MaxStandIn& max = Sdk::StandIns().max;
    const engine::Rect banner = ToCanvas(max.GetBannerLayout());
    const engine::Rect mrec = ToCanvas(max.GetMRecLayout());
    using Type = engine::InputEvent::Type;
    for (const engine::InputEvent& e : engine::InputQueue::Drain()) {
        const bool pointer =
            e.type == Type::PointerDown || e.type == Type::PointerMove || e.type == Type::PointerUp;
        if (!pointer) {
            engine::InputQueue::Push(e);
            continue;
        }
        if (e.type == Type::PointerDown) {
            // An entry may remain from a press whose lift never came; without the erase, a new
            // press on the game with that id would count as the ad's.
            _pressed.erase(e.pointerId);
            if (fullScreen)
                _pressed[e.pointerId] = View::FullScreen;
            else if (mrec.Contains(e.position))  // the rectangle may sit over the banner
                _pressed[e.pointerId] = View::MRec;
            else if (banner.Contains(e.position))
                _pressed[e.pointerId] = View::Banner;
        }
        auto it = _pressed.find(e.pointerId);
        // A full-screen ad takes every pointer, even one pressed on the game before it opened.
        if (it == _pressed.end() && !fullScreen) {
            engine::InputQueue::Push(e);
            continue;
        }
        if (e.type != Type::PointerUp) continue;
        const View view = it == _pressed.end() ? View::FullScreen : it->second;
        if (it != _pressed.end()) _pressed.erase(it);
        // A press on a full-screen ad that has since closed matches no branch, so its lift is
        // consumed and clicks nothing.
        if (fullScreen) {
            if (kFullScreenCloseButton.Contains(e.position)) Sdk::PressClose();
        } else if (view == View::MRec && mrec.Contains(e.position)) {
            max.ClickMRec();
        } else if (view == View::Banner && banner.Contains(e.position)) {
            max.ClickBanner();
        }
    }
}

}  // namespace platform
