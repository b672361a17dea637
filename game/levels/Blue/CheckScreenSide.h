#pragma once
// CheckScreenSide: mirrors obj by the screen half it is in. Each frame, when obj is set, its local
// scale is (-1, 1, 1) while its world x is left of half the screen width (the integer half), else
// (1, 1, 1): a tool held on the left faces right and the other way round.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

class CheckScreenSide : public engine::Component {
    ENGINE_COMPONENT(CheckScreenSide, "CheckScreenSide")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Update() override;

    // The side test for a given screen width (the integer half of it).
    static bool IsLeftHalf(float worldX, int screenWidth) {
        return worldX < static_cast<float>(screenWidth / 2);
    }

private:
    engine::Ref<engine::RectTransform> obj;
};
