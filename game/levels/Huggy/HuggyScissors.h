#pragma once
// HuggyScissors: the scissors' drag item. Its two blade rectangles are template data nothing
// reads; it drags as a plain UIDragAndDrop.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/UIDragAndDrop.h"

class HuggyScissors : public UIDragAndDrop {
    ENGINE_COMPONENT(HuggyScissors, "HuggyScissors")
public:
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::RectTransform> _leftPart;
    engine::Ref<engine::RectTransform> _rightPart;
};
