#pragma once
// MorviTransform::Dorn::FireExinguisher: the Dorn level's first tool, held on the burning head for
// 2.0 s of game time (a dwell tool). Picked up, the extinguisher's picture turns to _sprite2, the
// smoke shows and _soundFireExinguisher plays; dropped, _sprite1, no smoke, the sound stops.
// Each frame while the primary pointer is held: on the fire (_interactRects, active-only test) the
// dwell runs from the first such frame and at 2.0 s the fire is put out; off it, the dwell ends, so
// coming back needs a fresh 2.0 s. Put out (once): the hit rectangle's object hides and the fire
// plays "fire_off"; when that ends _isDoneStep is set and OnCompleteStep is raised, once, whether
// the extinguisher is still held or not. Disabled, it stops the sound and leaves its item's lists.

#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/companion/DwellTimer.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Dorn {

class FireExinguisher : public engine::Component {
    ENGINE_COMPONENT(FireExinguisher, "MorviTransform.Dorn.FireExinguisher")
public:
    static constexpr float kDwellTime = 2.0f;

    engine::EventList<> OnCompleteStep;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsDoneStep() const { return _isDoneStep; }
    // The game time the running dwell started at, -1 when none runs.
    float OverlapStartTime() const { return static_cast<float>(_dwell.StartTime()); }

private:
    void OnPickItem();
    void OnDropItem();
    void PutOut();

    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _uiDragAndDropItem;
    engine::Ref<engine::SkeletonView> _fireAnimation;
    engine::SpriteName _sprite1;
    engine::SpriteName _sprite2;
    engine::Ref<engine::Image> _imageFire;
    engine::Ref<engine::Node> _smokeFx;
    engine::Ref<engine::RectTransform> _rectTransform;
    std::vector<engine::Ref<engine::RectTransform>> _interactRects;
    engine::Ref<MorviSound> _soundFireExinguisher;
    DwellTimer _dwell{kDwellTime};
    bool _isPutOut = false;
    bool _isDoneStep = false;
    bool _isListening = false;
};

}  // namespace MorviTransform::Dorn
