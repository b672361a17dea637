#pragma once
// MorviLevel::Pink::Slingshot: a slingshot held for a time set in the template (the dwell shape
// with an editor-set time, counted in frame time). Hold(true) on the press, Hold(false) on the
// release, both wired in the template:
//
//   Hold      ignored once fired; else the tutorial hides, a press sets _duration back to
//             _holdDuration, the holding state takes the value, _animations[0] plays on a press and
//             _animations[1] on a release, and _slingshotImage is enabled only while released;
//   frame     while held and not fired, _duration goes down by the frame time; at 0 or below it
//             fires, once: holding ends, _isActive is set, _sound plays (when set) and the device
//             vibrates 100 ms.
//
// So a release before the time plays the release animation and the next press needs the full
// time again. What follows the firing is template wiring (the press animation lasts _holdDuration,
// and its OnComplete only comes on a full hold).

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/core/anim/MorviAnimation.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviLevel::Pink {

class Slingshot : public engine::Component {
    ENGINE_COMPONENT(Slingshot, "MorviLevel.Pink.Slingshot")
public:
    static constexpr int kVibration = 100;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void Hold(bool hold);

    bool IsHolding() const { return _isHolding; }
    bool IsActive() const { return _isActive; }
    float Duration() const { return _duration; }

private:
    void Play(std::size_t index);
    void Fire();

    std::vector<engine::Ref<MorviAnimation>> _animations;
    engine::Ref<engine::Image> _slingshotImage;
    float _holdDuration = 0;
    engine::Ref<MorviSound> _sound;
    engine::Ref<engine::Node> _tutorial;
    float _duration = 0;
    bool _isHolding = false;
    bool _isActive = false;
};

}  // namespace MorviLevel::Pink
