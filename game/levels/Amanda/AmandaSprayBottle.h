#pragma once
// AmandaSprayBottle: the pulsing spray beside the spray's drag item. While held it loops a 0.6 s
// puff: the bottle squeezes to 0.9 (0.2 s), the puff fades in (0.1 s), OnSprayPaint(true), 0.1 s
// of paint, OnSprayPaint(false), the puff fades out (0.1 s), the bottle springs back (0.1 s).
// Dropping (or destroying) it stops the loop with the puff hidden and the bottle at scale 1.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/drag/UIDragAndDrop.h"

class AmandaSprayBottle : public engine::Component {
    ENGINE_COMPONENT(AmandaSprayBottle, "AmandaSprayBottle")
public:
    engine::Event<bool> OnSprayPaint;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    UIDragAndDrop* DragAndDrop() const { return _dragAndDrop.Get(); }
    void PlayAnimation();
    void StopAnimation();

private:
    engine::Ref<UIDragAndDrop> _dragAndDrop;
    engine::Ref<engine::Image> _sprayBottle;
    engine::Ref<engine::CanvasGroup> _smokeCanvasGroup;
    engine::Sequence _sequence;
    bool _playing = false;
};
