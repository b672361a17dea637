#pragma once
// MorviLevel::White::Towel: the White level's towel listener. Each progress report of the
// DragWithScratchable on the same object (the mean wiped fraction) becomes the opacity of _image,
// so the clean picture shows as the player wipes (0.5: half opaque). The wipe's completion is the
// template's business (OnScratchComplete).

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragWithScratchable.h"

namespace MorviLevel::White {

class Towel : public engine::Component {
    ENGINE_COMPONENT(Towel, "MorviLevel.White.Towel")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnProccessing(float progress);

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<DragWithScratchable> dragWithScratchable;
};

}  // namespace MorviLevel::White
