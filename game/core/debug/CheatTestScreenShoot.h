#pragma once
// CheatTestScreenShoot (debug aid): 3 s of game time after its object starts, captures
// _screenShot (ScreenShooter) and shows the picture in _image at its native size, pivot (0.5, 0),
// anchored at (0, 0).

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/RawImage.h"

class CheatTestScreenShoot : public engine::Component {
    ENGINE_COMPONENT(CheatTestScreenShoot, "CheatTestScreenShoot")
public:
    static constexpr float kDelaySeconds = 3.0f;

    engine::Ref<engine::RectTransform> _screenShot;
    engine::Ref<engine::RawImage> _image;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

private:
    engine::Task Run();
};
