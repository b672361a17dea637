#pragma once
// DisabledLook: a picture standing in for a component while that component is switched off. A
// scratch card that must take no rubbing yet (the Brown pliers switch theirs on when the cotton is
// taken) is also not drawn while it is off, so the player would not see the dirt to clean: this
// Image, on its own object, shows that look instead: after every frame's updates the Image is
// enabled exactly while _target is disabled. A target that is gone (or never set, which is logged
// when the object wakes) hides the look.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class DisabledLook : public engine::Component {
    ENGINE_COMPONENT(DisabledLook, "DisabledLook")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Component> _target;
    engine::Ref<engine::Image> _image;
};
