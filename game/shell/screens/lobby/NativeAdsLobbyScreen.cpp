#include "game/shell/screens/lobby/NativeAdsLobbyScreen.h"

#include "engine/core/TypeRegistry.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"

ENGINE_REGISTER_COMPONENT(NativeAdsLobbyScreen)

void NativeAdsLobbyScreen::Fields(engine::FieldVisitor& v) {
    v.Field("_lobby", _lobby);
}

void NativeAdsLobbyScreen::Update() {
    if (_loadedAds <= 0) return;
    UIScreenLevelSelection* lobby = _lobby.Get();
    if (!lobby || !lobby->cvGroup || lobby->cvGroup->alpha() < 1.0f) return;
    for (auto& ref : lobby->ListItemNatives()) {
        Hexlo::ItemNativeAds* tile = ref.Get();
        if (!tile || tile->isShowing) continue;
        tile->ShowFilled();
        --_loadedAds;
        return;
    }
}
