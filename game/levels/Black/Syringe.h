#pragma once
// Syringe: the Black level's second tool (the trigger-tool shape on one target). Picked (its drag
// item's click) it tilts to -40 degrees in 0.2 s, dropped back to 0 in 0.1 s. Every frame while the
// pointer is held and it overlaps its target, the syringe and the target hide and OnInteract is
// raised (once: the hidden syringe never overlaps again). _initPosition is written into the drag
// item's return position when the object starts.

#include "game/core/companion/TriggerTool.h"

class Syringe : public TriggerTool {
    ENGINE_COMPONENT(Syringe, "Syringe")
public:
    static constexpr float kPickAngle = -40;
    static constexpr float kPickDuration = 0.2f;
    static constexpr float kDropDuration = 0.1f;

    Syringe();
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Ref<engine::RectTransform> _initPosition;
    bool _subscribed = false;
};
