#pragma once
// UIShiny ("Coffee.UIExtensions.UIShiny"): the shine sweep over a UI picture. While playing, a
// light band crosses the node's rect once per duration (then waits loopDelay when looping);
// Play(reset) starts it (from the start when reset), Stop(reset) ends it. The state is a flag and
// the band position (effectFactor 0..1); the window draws the band over the picture. Advances in
// the animation phase on scaled time while active and enabled.

#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UIShiny final : public Graphic {
    ENGINE_COMPONENT(UIShiny, "Coffee.UIExtensions.UIShiny")
public:
    UIShiny();

    void Play(bool reset = true);
    void Stop(bool reset = true);
    bool isPlaying() const { return _playing; }
    // Band position over the rect, 0..1.
    float effectFactor() const { return _factor; }
    void SetEffectFactor(float f);

    float duration() const { return _duration; }
    bool loop() const { return _loop; }

    void Advance(float deltaTime);
    static void AdvanceAll(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawContext& ctx) const override;
    bool HitTest(Vector2) const override { return false; }
    void Fields(FieldVisitor& v) override;

private:
    float _duration = 1;
    bool _loop = true;
    float _loopDelay = 0;
    bool _playOnEnable = false;
    float _width = 0.25f;  // band width, share of the rect
    float _brightness = 1;
    bool _playing = false;
    float _factor = 0;
    double _time = 0;
};

}  // namespace engine
