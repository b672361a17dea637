#pragma once
// NativeListener: carries OnNativeShow, raised by the shell with true when a screen that carries
// native ads shows (the in-level screen, the lobby) and with false when it goes; the native-ad
// layer listens and switches its canvases.

#include "engine/core/Event.h"
#include "game/framework/singletons/MonoSingleton.h"

class NativeListener : public MonoSingleton<NativeListener> {
    ENGINE_COMPONENT(NativeListener, "NativeListener")
public:
    engine::Event<bool> OnNativeShow;

    // Raises OnNativeShow when it has subscribers.
    void RaiseNativeShow(bool shown) {
        if (OnNativeShow.Count() > 0) OnNativeShow.Raise(shown);
    }
};
