#pragma once
// LimitFps: when its object starts, switches vertical sync off and sets the target frame rate.

#include "engine/core/Component.h"

class LimitFps : public engine::Component {
    ENGINE_COMPONENT(LimitFps, "LimitFps")
public:
    void Start() override;
    void Fields(engine::FieldVisitor& v) override { v.Field("_targetFrameRate", _targetFrameRate); }

private:
    int _targetFrameRate = 60;
};
