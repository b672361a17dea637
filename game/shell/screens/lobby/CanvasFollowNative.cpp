/*
 * Sets a canvas's render mode from two inputs, the native-ad event and the lobby's visibility. The
 * lobby is read only when the event arrives, so a lobby that opens or closes without one leaves
 * the mode as it was.
 */
#include "game/shell/screens/lobby/CanvasFollowNative.h"

#include "engine/core/TypeRegistry.h"
#include "game/services/ads/native/NativeListener.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(CanvasFollowNative)

void CanvasFollowNative::OnEnable() {
    if (NativeListener* nl = NativeListener::Instance())
        nl->OnNativeShow.Add(this, &CanvasFollowNative::OnNativeShow);
}

void CanvasFollowNative::OnDisable() {
    if (NativeListener::HasInstance())
        NativeListener::Instance()->OnNativeShow.Remove(this, &CanvasFollowNative::OnNativeShow);
}

void CanvasFollowNative::OnNativeShow(bool shown) {
    bool lobbyShowing = false;
    if (UIManager::HasInstance())
        if (auto* lobby = UIManager::Instance()->GetScreen<UIScreenLevelSelection>())
            lobbyShowing = lobby->isShowing;
    // A hidden ad while the lobby shows still gives true, hence camera rendering; without a
    // UIManager or lobby screen the event alone decides.
    _nativeShown = shown || lobbyShowing;
    if (engine::Canvas* c = _canvas.Get())
        c->SetRenderMode(_nativeShown ? engine::CanvasRenderMode::ScreenSpaceCamera
                                      : engine::CanvasRenderMode::ScreenSpaceOverlay);
}
