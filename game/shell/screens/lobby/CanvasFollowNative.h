#pragma once
// CanvasFollowNative: switches a canvas between overlay and camera rendering as native ads come and
// go. It listens to NativeListener::OnNativeShow while enabled; at every change it also reads the
// lobby's isShowing through the screen registry (while the lobby shows, the native view counts as
// shown). Shown: the canvas renders on the camera so the native views can draw above it.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Canvas.h"

class CanvasFollowNative : public engine::Component {
    ENGINE_COMPONENT(CanvasFollowNative, "CanvasFollowNative")
public:
    engine::Ref<engine::Canvas> _canvas;

    void Fields(engine::FieldVisitor& v) override { v.Field("_canvas", _canvas); }
    void OnEnable() override;
    void OnDisable() override;

    void OnNativeShow(bool shown);
    bool NativeShown() const { return _nativeShown; }

private:
    bool _nativeShown = false;
};
