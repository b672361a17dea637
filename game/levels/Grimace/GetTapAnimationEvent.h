#pragma once
// GetTapAnimationEvent: the relay on the torn-tape animation's object. The "GetTape" keyframe
// animation calls OnTapCutTrigger at its cut; it raises OnTapCut for whoever listens.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GetTapAnimationEvent : public engine::Component {
    ENGINE_COMPONENT(GetTapAnimationEvent, "GetTapAnimationEvent")
public:
    engine::Event<> OnTapCut;

    void Fields(engine::FieldVisitor& v) override;
    void OnTapCutTrigger();
};
