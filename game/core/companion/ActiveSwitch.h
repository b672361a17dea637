#pragma once
// ActiveSwitch: shows or hides an object from a template's event lists. The template-wired levels
// (their steps and endings live in the template) use it where a step or an ending must bring an
// object back: the character after the maze, the next target of a tool. SetActive(bool) sets
// _target's active state (its own object's when _target is unset).

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"

class ActiveSwitch : public engine::Component {
    ENGINE_COMPONENT(ActiveSwitch, "ActiveSwitch")
public:
    void Fields(engine::FieldVisitor& v) override;

    void SetActive(bool active);

private:
    engine::Ref<engine::Node> _target;
};
